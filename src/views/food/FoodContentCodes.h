#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// A content button as the food screens show it.
struct ContentButton {
    Q_GADGET
    QML_VALUE_TYPE(contentButton)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
    Q_PROPERTY(bool opensPopup MEMBER opensPopup CONSTANT)
public:
    bool operator==(const ContentButton &) const = default;

    QString code;
    QString label;
    QUrl icon;
    /// A `QMButton` type.
    QString type;
    /// Also of a button that shows no label.
    QString accessibleName;
    /// Only one popup is open at a time; a PDF opens beside it.
    bool opensPopup = true;
};

/// The vocabulary of a restaurant's content: what each code's button looks like and what its press opens.
/// Codes are compared exactly; a code outside the table opens a content popup and is its own label.
class FoodContentCodes {
public:
    static constexpr auto FIXED_CONTENT_OPENINGHOURS = "OPENINGHOURS";
    static constexpr auto FIXED_CONTENT_MENU = "MENU";
    static constexpr auto FIXED_CONTENT_KIDS = "KIDSONLY";
    static constexpr auto FIXED_CONTENT_RESERVATION = "RESERVATION";
    static constexpr auto FIXED_CONTENT_LAZYBREAKFAST = "LAZYBREAKFAST";
    static constexpr auto FIXED_CONTENT_TABLECOOKING = "TABLECOOKING";
    static constexpr auto FIXED_CONTENT_PIZZADELIVERY = "PIZZADELIVERY";
    static constexpr auto FIXED_CONTENT_MEALHOPPER = "MEALHOPPER";
    static constexpr auto FIXED_CONTENT_ASS = "ASSORTIMENT";
    static constexpr auto FIXED_CONTENT_DELIVERY = "DELIVERY";
    static constexpr auto FIXED_CONTENT_FOLDER = "FOLDER";
    static constexpr auto FIXED_CONTENT_PROMOTIONS = "PROMOTIONS";
    static constexpr auto FIXED_CONTENT_TREEHOPKIDS = "TREEHOPKIDS";

    enum class Press {
        /// A content popup filled from the code's row.
        ContentPopup,
        OpeningHours,
        /// The restaurant's first PDF.
        Pdf,
        /// A popup of the layout `formLayout`, given the restaurant as `restaurantData`.
        Form
    };

    struct Entry {
        const char *code;
        QUrl (*icon)() = nullptr;
        Press press = Press::ContentPopup;
        /// A kids' popup shows it, and a menu button for the restaurant's second PDF.
        QUrl (*colourIcon)() = nullptr;
        /// Null for the localized menu title.
        const char *pdfTitle = nullptr;
        const char *formLayout = nullptr;
        bool iconOnly = false;
    };

    /// One entry for each code that a press can open, in the order above.
    static const QList<Entry> &FIXED_CONTENT();
    /// Null for a code outside the table.
    static const Entry *find(const QString &code);

    /// Empty for PROMOTIONS and for codes outside the table.
    static QUrl getFixedIcon(const QString &code);
    /// The localized label: a code outside the table is its own.
    static QString labelOf(const QString &code);

    /// A row's content button: an icon-only button has no label.
    static ContentButton contentButton(const QString &code);
    /// The extra button is always labelled with the localized text of its code.
    static ContentButton extraButton(const QString &code);
};
