#pragma once

#include <QQuickItem>

/// What a food popup shows: header pictures, the icon row of the kids' codes, the titles, the body text, a
/// note and the number to call. The food section fills it once its record has arrived.
///
/// The body text may carry simple markup. It is shown as styled text that keeps only bold, italic,
/// underline, paragraphs, line breaks and lists, without any attribute, so it can load nothing.
class FoodPopupContent : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FoodPopupContentBase)
    Q_PROPERTY(QString title2 MEMBER _title2 NOTIFY title2Changed)
    Q_PROPERTY(QString styledContent READ styledContent NOTIFY contentChanged)
    Q_PROPERTY(QStringList headerImages MEMBER _headerImages NOTIFY contentChanged)
    Q_PROPERTY(QUrl icon MEMBER _icon NOTIFY iconChanged)
    Q_PROPERTY(bool iconContainerVisible MEMBER _iconContainerVisible NOTIFY iconChanged)
    Q_PROPERTY(bool hasMenuButton READ hasMenuButton NOTIFY iconChanged)
    Q_PROPERTY(QString noteContent MEMBER _noteContent NOTIFY contentChanged)
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY contentChanged)
    Q_PROPERTY(bool hasPhoneContent READ hasPhoneContent NOTIFY contentChanged)
    Q_PROPERTY(bool canCall READ canCall CONSTANT)
public:
    /// Keeps the tags named in the class comment, without attributes, and shows all else as text.
    static QString toStyledText(const QString &body);

    using QQuickItem::QQuickItem;

    void setTitle2(const QString &title);
    void setContent(const QString &body);
    void setHeaderImages(const QStringList &addresses);
    /// The kids' codes: a coloured icon, and a menu button when there is a menu.
    void showIcon(const QUrl &icon, const QString &menuPdfFile);
    /// Empty hides the note.
    void setNoteContent(const QString &note);
    /// Empty changes nothing.
    void setPhonenumber(const QString &number);

    QString styledContent() const { return _styledContent; }
    bool hasMenuButton() const { return !_menuPdfFile.isEmpty(); }
    bool hasPhoneContent() const { return !_phoneNumber.isEmpty(); }
    QString phoneText() const;
    static bool canCall();

    Q_INVOKABLE void menuButtonClicked() const;
    Q_INVOKABLE void callButtonClicked() const;

signals:
    /// The popup has gone.
    void foodContentClosed();

    void title2Changed();
    void contentChanged();
    void iconChanged();

private:
    QString _title2;
    QString _styledContent;
    QStringList _headerImages;
    QUrl _icon;
    bool _iconContainerVisible = false;
    QString _menuPdfFile;
    QString _noteContent;
    QString _phoneNumber;
};
