/*
 * Gives QML the sizes of the news section as constants of one singleton. The line weight alone is
 * written out as a function, because it is cut to a whole number after scaling: 2.6 becomes 2.
 */
#pragma once

#include "core/ApplicationInterfaceConstants.h"

/// The sizes of the news cards and messages.
class NewsLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int NewsItemLineWeight READ NewsItemLineWeight CONSTANT)
public:
    QM_DESIGN_SIZE(NewsItemHeight, 125)
    QM_DESIGN_SIZE(NewsItemHorizontalGap, 35)
    QM_DESIGN_SIZE(NewsItemMessagePadding, 10)
    QM_DESIGN_SIZE(NewsItemPadding, 15)
    QM_DESIGN_SIZE(NewsItemMessageSocialMediaHeight, 65)
    QM_DESIGN_SIZE(newsItemIconDimension, 22)
    QM_DESIGN_SIZE(newsItemTopHeight, 25)
    QM_DESIGN_SIZE(newsItemMessageGroupHeight, 75)
    QM_DESIGN_SIZE(newsItemMessageGroupTitleHeight, 25)
    QM_DESIGN_SIZE(newsItemTwitterFontSize, 13)
    QM_DESIGN_SIZE(newsItemPushTitleFontSize, 18)

    /// Whole pixels, so that lines stay sharp.
    static int NewsItemLineWeight() { return static_cast<int>(dp(1)); }
};
