/*
 * Holds the state behind a popup's layout and decides which presses a modal window stops. Setters
 * announce changes through a few shared signals, from which the visual side updates itself. The
 * answer buttons only emit signals, and closing is left to whoever listens for closeRequested. For
 * presses, each window registers a handler with the root input filter and judges them by its own
 * place among its siblings.
 */
#include "components/CustomPopupWindow.h"

#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"
#include "platform/Layouts.h"
#include "platform/Properties.h"
#include "ui/RootInputFilter.h"

#include <algorithm>

using Sizes = ApplicationInterfaceConstants;

qreal CustomPopupWindow::Offset()
{
    return QM::isPhone() ? Sizes::PopupOffsetPhone() : Sizes::PopupOffsetTablet();
}

CustomPopupWindow::CustomPopupWindow(QQuickItem *parent)
    : QQuickItem(parent), _popupWidth(Sizes::PopupWidth()), _popupHeight(Sizes::PopupHeight())
{
    // titlesVisible and verticalContentPadding are derived from the titles but notify through
    // layoutChanged, so a title change has to raise that too.
    connect(this, &CustomPopupWindow::titleChanged, this, &CustomPopupWindow::layoutChanged);
    connect(this, &CustomPopupWindow::title2Changed, this, &CustomPopupWindow::layoutChanged);
    RootInputFilter::getInstance().addPressHandler(this, RootInputFilter::Priority::Modal,
                                                   [this](QPointF at) { return blocksPressAt(at); });
}

void CustomPopupWindow::setTitle(const QString &title)
{
    setAndNotify(this, _title, title, &CustomPopupWindow::titleChanged);
}

void CustomPopupWindow::setForceTitlesHidden(bool hidden)
{
    setAndNotify(this, _forceTitlesHidden, hidden, &CustomPopupWindow::layoutChanged);
}

void CustomPopupWindow::setShowCloseButton(bool show)
{
    setAndNotify(this, _showCloseButton, show, &CustomPopupWindow::layoutChanged);
}

// Both sides are stored before the one signal, so no listener sees a new width with an old height.
void CustomPopupWindow::setPopupSize(qreal width, qreal height)
{
    _popupWidth = width;
    _popupHeight = height;
    emit layoutChanged();
}

void CustomPopupWindow::setHorizontalContentPadding(qreal padding)
{
    setAndNotify(this, _horizontalContentPadding, padding, &CustomPopupWindow::layoutChanged);
}

void CustomPopupWindow::setContentTopOffset(qreal offset)
{
    setAndNotify(this, _contentTopOffset, offset, &CustomPopupWindow::layoutChanged);
}

// The former content is discarded, so a caller must not go on using it. Null leaves the window
// empty.
void CustomPopupWindow::setContent(QQuickItem *content)
{
    discard(_content);
    if (content)
        content->setParent(this);
    setAndNotify(this, _content, content, &CustomPopupWindow::contentChanged);
}

bool CustomPopupWindow::titlesVisible() const
{
    return !_forceTitlesHidden && !(_title.isEmpty() && _title2.isEmpty());
}

qreal CustomPopupWindow::verticalContentPadding() const
{
    // Forced hiding has a padding of its own, distinct from that of a window that merely has no
    // titles.
    if (_forceTitlesHidden)
        return Sizes::PopupForcedTitlesHiddenContentTopOffset();
    return titlesVisible() ? Sizes::PopupContentTopOffsetWithTitleVisible() : Offset();
}

qreal CustomPopupWindow::topContentPadding()
{
    return Sizes::PopupBorderWidth() / 2;
}

void CustomPopupWindow::accept()
{
    // The answer goes out before the request to close, so its handlers run while the window is
    // still open.
    emit alertAccepted();
    emit closeRequested();
}

void CustomPopupWindow::cancel()
{
    emit alertCancelled();
    emit closeRequested();
}

bool CustomPopupWindow::blocksPressAt(QPointF scenePosition) const
{
    if (!_modal || !_blockGlobalMouseEvents || !isVisible() || !parentItem())
        return false;

    // A press on a window above is let through too: two blocking windows would lock each other.
    const QList<QQuickItem *> layer = parentItem()->childItems();
    // The search begins with this window and goes on to the siblings after it. With B above A, a
    // press on B passes both; a press on A alone passes A but is stopped by B; a press beside both
    // is stopped.
    return std::none_of(std::ranges::find(layer, this), layer.end(), [scenePosition](QQuickItem *item) {
        const auto *window = qobject_cast<CustomPopupWindow *>(item);
        return window && window->covers(scenePosition);
    });
}

// Only the visible container and close button count, not the rest of the window's area. Both parts
// must exist as direct children under these object names, because the lookup result is used at
// once.
bool CustomPopupWindow::covers(QPointF scenePosition) const
{
    const auto coversWith = [this, scenePosition](const char *partName) {
        const auto *part = findChild<QQuickItem *>(partName, Qt::FindDirectChildrenOnly);
        return part->isVisible() && part->contains(part->mapFromScene(scenePosition));
    };
    return coversWith("popupContainer") || coversWith("closeButton");
}
