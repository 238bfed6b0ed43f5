#pragma once

#include "components/containers/supportClasses/OrientedItem.h"
#include "platform/Density.h"

/// Its first child is the main content, the others are side content: below it upright, beside it sideways.
/// While no side content is visible the main content takes everything; it never takes more than that.
class OrientationBasedSplitViewContainer : public OrientedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal mainContentWidth MEMBER _mainContentWidth NOTIFY mainContentSizeChanged)
    Q_PROPERTY(qreal mainContentHeight MEMBER _mainContentHeight NOTIFY mainContentSizeChanged)
    Q_PROPERTY(qreal defaultMainContentWidth READ defaultMainContentSize CONSTANT)
    Q_PROPERTY(qreal defaultMainContentHeight READ defaultMainContentSize CONSTANT)
public:
    explicit OrientationBasedSplitViewContainer(QQuickItem *parent = nullptr);

    static qreal defaultMainContentSize() { return dp(300); }

signals:
    void mainContentSizeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    qreal _mainContentWidth = 0;
    qreal _mainContentHeight = 0;
};
