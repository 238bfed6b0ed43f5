#include "simulator/viewer/ViewerScreen.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Layouts.h"
#include "platform/Properties.h"
#include "platform/Storage.h"

#include <QQuickWindow>

namespace {

// The player reports through the page's title, the one thing a web view lets its host watch.
constexpr auto VideoPage = R"(<!DOCTYPE html>
<meta name="viewport" content="width=device-width">
<body style="margin:0;background:#000;overflow:hidden">
<video src="%1" controls autoplay muted playsinline style="width:100vw;height:100vh"
       onloadeddata="document.title='ready'" onerror="document.title='failed'"></video>)";

} // namespace

ViewerScreen::~ViewerScreen()
{
    if (!_pdfFile.isEmpty())
        Storage::remove(_pdfFile);
}

void ViewerScreen::componentComplete()
{
    SystemOverlay::componentComplete();
    // The first page takes a moment to start its engine; the viewer's frame shows before that.
    connect(window(), &QQuickWindow::frameSwapped, this, &ViewerScreen::load,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void ViewerScreen::load()
{
    if (_address.isLocalFile())
        showPage("ViewerPdfPage", {{"file", _address}});
    else if (!Device::current().hasNetwork())
        fail(_texts.generalError);
    else if (_kind == Kind::Pdf)
        fetchPdf();
    else if (_kind == Kind::Video)
        showPage("ViewerWebPage",
                 {{"address", _address},
                  {"player", QString(VideoPage).arg(_address.toString(QUrl::FullyEncoded).toHtmlEscaped())}});
    else
        showPage("ViewerWebPage", {{"address", _address}});
}

void ViewerScreen::fetchPdf()
{
    // A file of its own for each viewing, since the picture engine keeps what it drew by the file's name;
    // it goes with the viewer, and the numbers start again with each run, so that no documents pile up.
    static int viewings = 0;
    _pdfFile = Storage::path(QString(".viewer-%1.pdf").arg(++viewings));
    Http::send({.url = _address.toString(QUrl::FullyEncoded), .targetFile = _pdfFile}, this,
               [this, file = _pdfFile](const HttpReply &reply) {
                   if (!reply.ok())
                       fail(_texts.generalError);
                   else if (reply.size == 0)
                       pageFailed();
                   else
                       showPage("ViewerPdfPage", {{"file", QUrl::fromLocalFile(file)}});
               });
}

void ViewerScreen::showPage(const QString &layout, QVariantMap properties)
{
    properties.insert("viewer", QVariant::fromValue(this));
    _page = createLayoutItem(layout, this, properties);
    emit progressChanged();
}

void ViewerScreen::goBack()
{
    if (_texts.closeMessage.isEmpty() || hasFailed())
        close();
    else
        setAndNotify(this, _askingToClose, !_askingToClose, &ViewerScreen::askingToCloseChanged);
}

void ViewerScreen::pageShown()
{
    if (isLoading())
        setAndNotify(this, _progress, Progress::Shown, &ViewerScreen::progressChanged);
}

void ViewerScreen::pageFailed()
{
    fail(_kind == Kind::Pdf && !_texts.pdfError.isEmpty() ? _texts.pdfError : _texts.generalError);
}

void ViewerScreen::fail(const QString &text)
{
    _errorText = text;
    setAndNotify(this, _progress, Progress::Failed, &ViewerScreen::progressChanged);
}
