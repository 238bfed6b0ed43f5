/*
 * Opens one drop-down menu at a time on the popup layer and closes it on a choice, on the Back or
 * Menu key, or when the button is hidden, shown, enabled or disabled. The enabled state comes from
 * a switch shared by all these buttons, whose signal each one follows.
 */
#include "components/buttons/CustomCalloutButton.h"

#include "core/QM.h"
#include "platform/Layouts.h"
#include "platform/Properties.h"
#include "ui/RootInputFilter.h"
#include "ui/TapHold.h"

#include <QQuickWindow>

CustomCalloutButton::CustomCalloutButton(QQuickItem *parent) : QQuickItem(parent)
{
    setEnabled(callOutButtonsEnabled());
    connect(&CalloutSwitch::getInstance(), &CalloutSwitch::enableDisableCallout, this,
            [this] { setEnabled(callOutButtonsEnabled()); });
    connect(this, &QQuickItem::visibleChanged, this, &CustomCalloutButton::closeDropDown);
    connect(this, &QQuickItem::enabledChanged, this, &CustomCalloutButton::closeDropDown);
}

bool CustomCalloutButton::callOutButtonsEnabled()
{
    return CalloutSwitch::getInstance()._enabled;
}

void CustomCalloutButton::setCallOutButtonsEnabled(bool enabled)
{
    CalloutSwitch &shared = CalloutSwitch::getInstance();
    setAndNotify(&shared, shared._enabled, enabled, &CalloutSwitch::enableDisableCallout);
}

void CustomCalloutButton::openDropDown()
{
    if (_dropDown)
        return;
    // Set before the menu is created, so that it finds the button's present place from the start.
    followOwnPlace();
    _dropDown = createLayoutItem("QMCalloutSkin", &QM::getMain().popupLayer(),
                                 {{"hostComponent", QVariant::fromValue(this)}});
    _dropDown->setParent(this);
    // The menu is the context of this connection, so the following of each frame ends with it.
    connect(window(), &QQuickWindow::afterAnimating, _dropDown, [this] { followOwnPlace(); });

    RootInputFilter::getInstance().addKeyHandler(
        _dropDown, RootInputFilter::Priority::Callout, [this](int key) {
            if (!_dropDown || (key != Qt::Key_Back && key != Qt::Key_Menu))
                return false;
            closeDropDown();
            // Both keys close the menu, but only Back is reported as handled.
            return key == Qt::Key_Back;
        });
}

void CustomCalloutButton::closeDropDown()
{
    if (_dropDown)
        TapHold::begin();
    // The pointer is cleared before the discard, so a call that comes back here finds no menu.
    discard(std::exchange(_dropDown, nullptr));
}

void CustomCalloutButton::choose(int index)
{
    emit chosen(index);
    closeDropDown();
}

void CustomCalloutButton::followOwnPlace()
{
    setAndNotify(this, _sceneRect, mapRectToScene(boundingRect()), &CustomCalloutButton::sceneRectChanged);
}
