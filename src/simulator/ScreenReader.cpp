/*
 * Flattens the scene into a list of the items that have a name or a text and are at least partly
 * in view. `collect` walks the tree with a parent before its children and siblings by their z, so
 * later entries lie further in front.
 */
#include "simulator/ScreenReader.h"

#include <QTextDocumentFragment>

#include <algorithm>

namespace {

QString shownText(const QQuickItem &item)
{
    if (!item.inherits("QQuickText") && !item.inherits("QQuickTextInput") && !item.inherits("QQuickTextEdit"))
        return {};
    const QString text = item.property("text").toString();
    // `TextInput` has no such property, which reads as 0, the value of `Qt::PlainText`, so its
    // text stays as typed.
    const bool markup = item.property("textFormat").toInt() != Qt::PlainText;
    return markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void collect(QQuickItem &item, QRectF clip, QList<ScreenItem> &found)
{
    if (!item.isVisible() || item.opacity() == 0)
        return;
    // Clearing comes before the item itself is added, so a covering item and its children stay in
    // the list.
    if (item.property("coversScreen").toBool())
        found.clear();

    const QRectF bounds = item.mapRectToScene({{}, item.size()});
    const QRectF visibleBounds = bounds & clip;
    if (!visibleBounds.isEmpty()) {
        if (const QString text = shownText(item); !text.isEmpty() || !item.objectName().isEmpty())
            found << ScreenItem{&item, item.objectName(), text, bounds, visibleBounds};
    }
    // Only a clipping item narrows the area for its children; those of other items may reach
    // outside their parent and still be seen.
    if (item.clip())
        clip = visibleBounds;
    if (clip.isEmpty())
        return;

    QList<QQuickItem *> children = item.childItems();
    // The sort must be stable: siblings of equal z are painted in child order.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem *child : std::as_const(children))
        collect(*child, clip, found);
}

} // namespace

QList<ScreenItem> readScreen(QQuickItem &root, const QRectF &screen)
{
    QList<ScreenItem> found;
    for (QQuickItem *layer : root.childItems())
        collect(*layer, screen, found);
    return found;
}
