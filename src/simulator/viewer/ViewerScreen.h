/*
 * Declares the viewer's screen and the texts it shows. The screen starts out loading, and `load`
 * picks a page by address and kind, fetching a remote PDF to a file first. The page then reports
 * through `pageShown` or `pageFailed`, and the properties carry the outcome to the layout.
 */
#pragma once

#include "simulator/SystemOverlay.h"

#include <QUrl>

// The order of the fields matters, since ViewerExtension fills them by position. The two error
// texts are no properties: the layout gets the one that applies through `errorText`.
struct ViewerTexts {
    Q_GADGET
    QML_VALUE_TYPE(viewerTexts)
    Q_PROPERTY(QString closeButton MEMBER closeButton CONSTANT)
    Q_PROPERTY(QString closeMessage MEMBER closeMessage CONSTANT)
    Q_PROPERTY(QString yes MEMBER yes CONSTANT)
    Q_PROPERTY(QString no MEMBER no CONSTANT)
    Q_PROPERTY(QString ok MEMBER ok CONSTANT)
    Q_PROPERTY(QString pdfLoading MEMBER pdfLoading CONSTANT)
public:
    QString closeButton;
    // When empty, `goBack` closes the viewer without asking.
    QString closeMessage;
    QString yes;
    QString no;
    QString ok;
    QString generalError;
    QString pdfLoading;
    // When empty, a failed PDF shows `generalError` instead.
    QString pdfError;

    // The generated setter of the screen's `texts` property needs this comparison, to signal only
    // a real change.
    bool operator==(const ViewerTexts &) const = default;
};

/// The full-screen viewer. The layout of its page, and with it the web or PDF engine, loads on demand.
class ViewerScreen : public SystemOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(ViewerScreenBase)
    Q_PROPERTY(Kind kind MEMBER _kind)
    Q_PROPERTY(QUrl address MEMBER _address)
    Q_PROPERTY(QString title MEMBER _title NOTIFY requestChanged)
    Q_PROPERTY(ViewerTexts texts MEMBER _texts NOTIFY requestChanged)
    Q_PROPERTY(QQuickItem *page MEMBER _page NOTIFY progressChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY progressChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY progressChanged)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY progressChanged)
    Q_PROPERTY(bool askingToClose MEMBER _askingToClose NOTIFY askingToCloseChanged)
public:
    enum class Kind { WebPage, Pdf, Video };
    Q_ENUM(Kind)

    using SystemOverlay::SystemOverlay;
    // Removes the file of a fetched PDF, if there was one.
    ~ViewerScreen() override;

    bool isLoading() const { return _progress == Progress::Loading; }
    bool hasFailed() const { return _progress == Progress::Failed; }

    /// Asks first when there is a close message and something to lose.
    void goBack() override;

    /// The page reports how its loading ended.
    Q_INVOKABLE void pageShown();
    Q_INVOKABLE void pageFailed();

signals:
    void requestChanged();
    void progressChanged();
    void askingToCloseChanged();

protected:
    void componentComplete() override;

private:
    // Shown is reached only from Loading, so a late `pageShown` can't hide an error. Failed can
    // follow either of the others.
    enum class Progress { Loading, Shown, Failed };

    void load();
    void fetchPdf();
    void showPage(const QString &layout, QVariantMap properties);
    void fail(const QString &text);

    Kind _kind = Kind::WebPage;
    QUrl _address;
    QString _title;
    ViewerTexts _texts;
    Progress _progress = Progress::Loading;
    QString _errorText;
    bool _askingToClose = false;
    // Stays null when loading fails before there is a page, as without a network.
    QQuickItem *_page = nullptr;
    QString _pdfFile;
};
