#pragma once

#include "managers/openinghours/OpeninghoursManager.h"
#include "views/schedules/DayColumnsView.h"

/// The park's opening hours from today on, a column a day.
class OpeningHoursView : public DayColumnsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(OpeningHoursViewBase)
public:
    using DayColumnsView::DayColumnsView;

protected:
    void initialize() override;

private:
    void openingHoursLoaded(const OpeningHoursEvent &event);

    RequestId _request = RequestId::None;
};
