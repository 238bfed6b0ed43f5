/*
 * Builds a button's visible skin from a table keyed by type. Once the item is complete, each
 * change of the type or host rebuilds the skin, takes the implicit size from the table or from the
 * skin, and fits the skin to whatever size the item is given.
 */
#include "components/buttons/QMButtonLook.h"

#include "core/QM.h"
#include "platform/Density.h"
#include "platform/Layouts.h"

#include <algorithm>
#include <array>

namespace {

struct Look {
    const char *type;
    const char *skin;
    /// Design sizes; 0 leaves the size to the skin.
    qreal width = 0;
    qreal height = 0;
    qreal phoneScale = 1;
};

constexpr std::array Looks{
    Look{QMButtonLook::SMALL, "QMButtonSkinSmall", 147},
    Look{QMButtonLook::SMALL_CUSTOM, "QMButtonSkinSmall"},
    Look{QMButtonLook::BIG, "QMButtonSkinBig", 115, 120, 0.65},
    Look{QMButtonLook::BLANCO, "QMButtonSkinBlanco", 107, 108, 0.75},
    Look{QMButtonLook::SOCIAL, "QMButtonSocialMediaSmall", 100},
    Look{QMButtonLook::ICON_ONLY, "QMButtonSkinIconOnly", 147},
};

const Look &lookOf(const QString &type)
{
    // An unknown type gets the first entry, so the order of the table matters.
    const auto found = std::ranges::find_if(Looks, [&type](const Look &look) { return type == look.type; });
    return found == Looks.end() ? Looks.front() : *found;
}

} // namespace

void QMButtonLook::componentComplete()
{
    QQuickItem::componentComplete();
    // Connected only now, so that setting the initial properties does not build a skin each time.
    connect(this, &QMButtonLook::changed, this, &QMButtonLook::applyType);
    applyType();
}

void QMButtonLook::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_skin)
        fitSkin();
}

void QMButtonLook::applyType()
{
    const Look &look = lookOf(_type);
    delete _skin;
    _skin = createLayoutItem(look.skin, this, {{"hostComponent", QVariant::fromValue(_hostComponent)}});
    _skin->setTransformOrigin(TopLeft);
    _skin->setScale(QM::isPhone() ? look.phoneScale : 1);
    connect(_skin, &QQuickItem::implicitWidthChanged, this, &QMButtonLook::measure);
    measure();
    fitSkin();
}

void QMButtonLook::measure()
{
    const Look &look = lookOf(_type);
    // On a phone the big type asks for a width of dp(115) * 0.65.
    setImplicitSize((look.width > 0 ? dp(look.width) : _skin->implicitWidth()) * _skin->scale(),
                    (look.height > 0 ? dp(look.height) : _skin->implicitHeight()) * _skin->scale());
}

void QMButtonLook::fitSkin()
{
    // The skin is drawn scaled, so it gets the item's size divided by that scale: an item 65 wide
    // at 0.65 has a skin 100 wide, drawn 65 wide.
    _skin->setSize(size() / _skin->scale());
}
