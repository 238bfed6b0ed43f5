/*
 * Keeps the stack apart from what is displayed. Push, pop and replace edit the stack and request a
 * commit; the polish step then compares the top entry with the shown screen, builds the new one if
 * needed and starts the transition. The old screen is held as `_leaving` until that ends, and
 * further commits wait for it. Hiding the navigator cuts the transition short and takes its screen
 * off the stage; showing it again commits the top entry anew.
 */
#include "ui/ViewNavigator.h"

#include "platform/Layouts.h"
#include "ui/RootInputFilter.h"
#include "ui/TabbedViewNavigator.h"
#include "ui/TapHold.h"

#include <algorithm>

namespace {

/// A screen lives in a frame that holds its action bar, and the two move together.
QQuickItem *frameOf(const View &view)
{
    // Relies on `build`, which makes the frame the screen's QObject parent, so that the screen is
    // destroyed along with its frame.
    return qobject_cast<QQuickItem *>(view.parent());
}

} // namespace

ViewNavigator::ViewNavigator(QQuickItem *parent) : QQuickItem(parent)
{
    connect(&_transition, &ViewTransition::finished, this, &ViewNavigator::endTransition);

    // The second of two quick taps must not act on a screen that is on its way out.
    RootInputFilter::getInstance().addPressHandler(
        this, RootInputFilter::Priority::Normal,
        [this](QPointF at) { return _marker.isRunning() && contains(mapFromScene(at)); });
}

void ViewNavigator::componentComplete()
{
    QQuickItem::componentComplete();
    if (!_firstView.isEmpty())
        pushView(_firstView, _firstViewData, Transition::None);
}

void ViewNavigator::pushView(const QString &name, const QVariantMap &data, Transition how)
{
    _stack.push_back({name, data});
    requestCommit(how);
}

void ViewNavigator::replaceView(const QString &name, const QVariantMap &data, Transition how)
{
    // Dropping the top requests no commit by itself, so the gap is never displayed. On an empty
    // stack the size stays 0 and this is a plain push.
    shrinkTo(std::max(0, length() - 1));
    pushView(name, data, how);
}

void ViewNavigator::replaceAll(const QString &name, const QVariantMap &data, Transition how)
{
    shrinkTo(0);
    pushView(name, data, how);
}

void ViewNavigator::popView(Transition how)
{
    if (length() < 2)
        return;
    shrinkTo(length() - 1);
    requestCommit(how);
}

void ViewNavigator::popToFirstView(Transition how)
{
    while (length() > 1)
        popView(how);
}

TabbedViewNavigator *ViewNavigator::parentNavigator() const
{
    return qobject_cast<TabbedViewNavigator *>(parentItem());
}

View *ViewNavigator::document() const
{
    QQuickItem *ancestor = parentItem();
    while (ancestor && !qobject_cast<View *>(ancestor))
        ancestor = ancestor->parentItem();
    return qobject_cast<View *>(ancestor);
}

void ViewNavigator::shrinkTo(int size)
{
    while (length() > size) {
        View *view = _stack.back().view;
        _stack.pop_back();
        // A shown or leaving screen is still on display, so it is only taken off the stack here;
        // takeOffStage discards it later, when it finds no entry for it.
        if (view && view != _shown && view != _leaving)
            discard(frameOf(*view));
    }
}

void ViewNavigator::requestCommit(std::optional<Transition> how)
{
    // Becoming visible passes no transition, and must not erase one that a stack change has
    // already asked for.
    if (how)
        _pendingTransition = how;
    _commitRequested = true;
    updateMarker();
    polish();
}

void ViewNavigator::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;

    if (isVisible()) {
        requestCommit(std::nullopt);
        return;
    }
    // Comes first, because the `finished` signal takes the leaving screen off the stage before the
    // shown one follows it.
    _transition.skip();
    if (View *view = deactivateShown()) {
        takeOffStage(view);
        emit activeViewChanged();
    }
    updateMarker();
}

void ViewNavigator::updatePolish()
{
    // The request stays set: endTransition polishes again for it, and so does becoming visible.
    if (_transition.isPlaying() || !isVisible())
        return;

    _commitRequested = false;
    const Transition how = std::exchange(_pendingTransition, std::nullopt).value_or(Transition::None);
    // Only the final top counts. With A shown, pushing B and popping it before the next frame
    // leaves A on top, so B is never built and nothing moves.
    if (!_stack.empty() && (!_shown || _shown != _stack.back().view))
        showTop(how);
    updateMarker();
}

void ViewNavigator::showTop(Transition how)
{
    _leaving = deactivateShown();

    const bool isNew = !_stack.back().view;
    if (isNew)
        _stack.back().view = build(_stack.back());
    // From here on the screen's own hooks may change the stack.
    View *view = _shown = _stack.back().view;
    // An earlier slide may have left this frame outside the navigator: sliding left across a width
    // of 400 parks the old frame at x = -400.
    frameOf(*view)->setX(0);
    frameOf(*view)->setVisible(true);
    emit activeViewChanged();

    if (isNew)
        view->initialize();
    view->_active = true;
    view->viewActivate();

    // Nothing is leaving when the first screen appears or when the navigator has just become
    // visible, so the screen is simply there.
    if (_leaving) {
        TapHold::begin();
        _transition.play(how, *frameOf(*_leaving), *frameOf(*view));
    }
}

View *ViewNavigator::build(const Entry &entry)
{
    QVariantMap data = entry.data;
    data.insert("navigator", QVariant::fromValue(this));
    // Made without a parent, because the frame needs the finished screen as its `hostComponent`
    // and only then can own it.
    auto *view = createLayout<View>(entry.name, nullptr, data);
    if (view->objectName().isEmpty())
        view->setObjectName(entry.name);

    QQuickItem *frame = createLayoutItem("ViewFrame", this, {{"hostComponent", QVariant::fromValue(view)}});
    fillParent(*frame);
    view->setParent(frame);
    return view;
}

View *ViewNavigator::deactivateShown()
{
    // Cleared before the hook runs, so `activeView` is already null inside `viewDeactivate`.
    View *view = std::exchange(_shown, nullptr);
    if (view) {
        view->_active = false;
        view->viewDeactivate();
    }
    return view;
}

void ViewNavigator::takeOffStage(View *view)
{
    frameOf(*view)->setVisible(false);
    view->removedFromStage();

    // A screen still on the stack waits, as it was, until it is shown again.
    if (std::ranges::find(_stack, view, &Entry::view) == _stack.end())
        discard(frameOf(*view));
}

void ViewNavigator::endTransition()
{
    if (View *view = std::exchange(_leaving, nullptr))
        takeOffStage(view);
    // A change made during the transition had its polish turned away by updatePolish, so it needs
    // a new one.
    if (_commitRequested)
        polish();
    updateMarker();
}

void ViewNavigator::updateMarker()
{
    // A hidden navigator does not count as changing, even while a request waits for it to be
    // shown.
    _marker.setRunning(isVisible() && (_commitRequested || _transition.isPlaying()));
}
