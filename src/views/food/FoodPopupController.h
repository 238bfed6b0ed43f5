#pragma once

#include "components/CustomPopupWindow.h"
#include "managers/food/FoodAnswers.h"
#include "managers/openinghours/OpeningHoursData.h"
#include "views/food/FoodContentCodes.h"
#include "views/food/FoodPopupContent.h"

class FoodView;

/// What a food popup belongs to.
using PopupSubject = std::variant<std::monostate, Restaurant, Promotion>;

/// The one food popup of a section at a time: a window on tablets, a pushed screen on phones. It opens the
/// popup of a content code, fills it with the code's own record and forgets it on every way out.
class FoodPopupController : public QObject {
    Q_OBJECT
public:
    explicit FoodPopupController(FoodView &frame) : _frame(frame) {}

    /// False when it opens nothing: without a subject, or while another popup is open.
    bool createFoodPopup(const PopupSubject &subject, const QString &code);
    FoodPopupContent *foodPopupContent() const { return _foodPopupContent; }
    /// Also while the hours of an opening-hours popup are on their way.
    bool isOpen() const { return _foodPopupOpen; }

    /// Ends the popup from the section's own Back steps.
    void closePhonePopupContentAndDispatchEvents();
    void unloadActivePopupContent();
    /// A window, or hours on their way to one, goes with the sub screen below it; a phone's screen stays.
    void leaveScreen();

signals:
    /// Whichever way it went.
    void popupEnded();
    void openChanged();

private:
    QQuickItem *createContentView(const FoodContentCodes::Entry *entry);
    /// The popup opens when the hours have arrived.
    void requestOpeningHours(const Restaurant &restaurant);
    void showOpeningHours(const OpeningHoursEvent &event);
    void show(QQuickItem *view, bool blockOutside);
    template <class Record>
    void fill(FoodPopupContent &content, const QList<Record> &records);
    void popupCloseHandler();
    void foodContentCloseHandler();
    void setOpen(bool open);

    FoodView &_frame;
    bool _foodPopupOpen = false;
    QPointer<CustomPopupWindow> _foodPopupWindow;
    QPointer<FoodPopupContent> _foodPopupContent;
    QString restaurantType;
    RequestId _openingHoursRequest = RequestId::None;
    PopupSubject _subject;
    FoodAnswers _answers{this};
};
