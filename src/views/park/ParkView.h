#pragma once

#include "components/containers/columns/ColumnBasedLayoutContainer.h"
#include "managers/promo/PromoEvent.h"
#include "views/QMBaseView.h"
#include "views/park/ParkColumnScroll.h"

#include <array>

/// Park information: five picture columns, each with this week's promotion text of its category; the
/// second also shows the entertainment text.
class ParkView : public QMBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ParkViewBase)
    Q_PROPERTY(ColumnBasedLayoutContainer *columnBasedLayoutContainer MEMBER _columnBasedLayoutContainer)
public:
    static constexpr int NumParkColumns = 5;
    /// A type's position is that of its column; the last one has none and shows in the second column.
    static constexpr std::array PromoTypes{"FOOD",       "SHOPS",         "ZWEM & RELAX",
                                           "KIDS & FUN", "SPORT & ACTIE", "ENTERTAINMENT"};

    using QMBaseView::QMBaseView;

protected:
    void initialize() override;

private:
    ParkColumnScroll *column(int index) const;
    /// One request at a time, each sent from the answer of the one before.
    void loadNextColumnText();
    void request(const QString &type);
    void promoTextLoadedHandler(const PromoEvent &event);
    void stageResized();

    ColumnBasedLayoutContainer *_columnBasedLayoutContainer = nullptr;
    int _loadPromoIndex = 0;
    /// The column that receives the second text.
    QPointer<ParkColumnScroll> _column;
    bool _secondaryColumnText = false;
    RequestId _pendingRequest = RequestId::None;
};
