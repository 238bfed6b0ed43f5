#pragma once

#include "platform/Density.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A size that code and layouts read in pixels: its design value times the density's scale factor.
// clang-format off
#define QM_DESIGN_SIZE(name, designValue) \
    Q_PROPERTY(qreal name READ name CONSTANT) \
    static qreal name() { return dp(designValue); }
// clang-format on

/// The fixed sizes of screens, skins and popups.
class ApplicationInterfaceConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int PromotionsContentButtonBottomPadding READ PromotionsContentButtonBottomPadding CONSTANT)
    Q_PROPERTY(int PromotionsContentLineWeight READ PromotionsContentLineWeight CONSTANT)
public:
    static constexpr auto INTERFACE_MODE_PHONE = "modePhone";
    static constexpr auto INTERFACE_MODE_TABLET = "modeTablet";
    QM_DESIGN_SIZE(MIN_DEVICE_WIDTH_TABLET, 500)

    static constexpr int HomeMenuLandscapeNumHorizontalColumns = 2;
    static constexpr int HomeMenuPortraitNumHorizontalColumns = 4;

    static int PromotionsContentButtonBottomPadding() { return static_cast<int>(dp(8)); }
    static int PromotionsContentLineWeight() { return static_cast<int>(dp(1)); }

    // Content spacing
    QM_DESIGN_SIZE(contentGap20, 20)
    QM_DESIGN_SIZE(contentGap10, 10)
    QM_DESIGN_SIZE(contentPaddingLeftRight, 10)
    QM_DESIGN_SIZE(contentPaddingLeftRightExtra, 15)

    // Page indicators and paging buttons
    QM_DESIGN_SIZE(VerticalPageIndicatorHeight, 24)
    QM_DESIGN_SIZE(PageIndicatorDiameter, 10)
    QM_DESIGN_SIZE(PageIndicatorGap, 5)
    QM_DESIGN_SIZE(PagingButtonDimension, 30)
    QM_DESIGN_SIZE(PagingButtonImageHeight, 15)
    QM_DESIGN_SIZE(PagingButtonImageWidth, 16)

    // Action bar
    QM_DESIGN_SIZE(ActionbarButtonHeight, 30)
    QM_DESIGN_SIZE(ActionbarButtonWidth, 42)
    QM_DESIGN_SIZE(ActionbarHeight, 40)
    QM_DESIGN_SIZE(ActionBarMinHeight, 54)
    QM_DESIGN_SIZE(ActionBarBottomRepeatHeight, 12)
    QM_DESIGN_SIZE(ActionBarGlowEffectImageWidth, 126)
    QM_DESIGN_SIZE(ActionBarContentPadding, 6)
    QM_DESIGN_SIZE(ActionBarTitleContentWithActionAndNavigation, 40)

    // Tab bars
    QM_DESIGN_SIZE(TabBarButtonMinWidth, 50)
    QM_DESIGN_SIZE(TabBarButtonMinHeight, 50)
    QM_DESIGN_SIZE(TabBarButtonLeft, 25)
    QM_DESIGN_SIZE(TabBarButtonRight, 1)
    QM_DESIGN_SIZE(TabBarMinHeight, 50)
    QM_DESIGN_SIZE(TabBarLiteMinHeight, 50)
    QM_DESIGN_SIZE(TabBarLiteButtonWidth, 75)
    QM_DESIGN_SIZE(TabBarLiteButtonRadius, 5)
    QM_DESIGN_SIZE(TabBarLiteButtonLeft, 25)

    // Progress bar
    QM_DESIGN_SIZE(ProgressBarMinHeight, 11)
    QM_DESIGN_SIZE(ProgressBarMinWidth, 100)
    QM_DESIGN_SIZE(ProgressBarWidth, 286)
    QM_DESIGN_SIZE(ProgressBarSpacerHeight, 20)
    QM_DESIGN_SIZE(ProgressBarGap, 10)

    // Buttons
    QM_DESIGN_SIZE(QMButtonHeight, 43)
    QM_DESIGN_SIZE(QMButtonPadding, 10)
    QM_DESIGN_SIZE(QMButtonBottomPadding, 5)
    QM_DESIGN_SIZE(QMIconPadding, 10)
    QM_DESIGN_SIZE(QMIconDimension, 43)
    QM_DESIGN_SIZE(QMButtonSmallIconDimension, 34)
    QM_DESIGN_SIZE(QMBlancoButtonHeight, 108)
    QM_DESIGN_SIZE(QMBlancoButtonWidth, 107)
    QM_DESIGN_SIZE(QMButtonLabelHeight, 20)
    QM_DESIGN_SIZE(QMButtonLeftWidth, 10)
    QM_DESIGN_SIZE(QMButtonRightWidth, 10)
    QM_DESIGN_SIZE(QMCallButtonHeight, 43)
    QM_DESIGN_SIZE(QMButtonSmallPaddingLeft, 4)
    QM_DESIGN_SIZE(QMButtonSocialWidth, 100)

    // Orientation-based split view
    QM_DESIGN_SIZE(OrientationBasedSplitViewContainerMainContentWidth, 320)
    QM_DESIGN_SIZE(OrientationBasedSplitViewContainerMainContentHeight, 675)
    QM_DESIGN_SIZE(OrientationBasedSplitViewContainerGroupWidth, 320)
    QM_DESIGN_SIZE(OrientationBasedSplitViewContainerGroupLabelHeight, 40)
    QM_DESIGN_SIZE(OrientationBasedSplitViewContainerLanSelectMainContentHeight, 185)
    QM_DESIGN_SIZE(OrientationBasedSplitViewContainerHomeMainContentHeightPhone, 356)
    QM_DESIGN_SIZE(OrientationBasedSplitViewContainerHomeMainContentHeightTablet, 520)
    QM_DESIGN_SIZE(OrientationBasedSplitViewContainerHomeGroupLabelHeight, 36)

    // Park list rows
    QM_DESIGN_SIZE(ParklistrendererHeaderHeight, 35)
    QM_DESIGN_SIZE(ParklistrendererItemHeight, 35)
    QM_DESIGN_SIZE(ParklistrendererItemOffset, 20)
    QM_DESIGN_SIZE(ParklistrendererItemSpacing, 5)
    QM_DESIGN_SIZE(ParkListrendererItemTitleLabelWidth, 120)
    QM_DESIGN_SIZE(ParkListrendererItemRatingGroupWidth, 70)
    QM_DESIGN_SIZE(ParkListRendererRatingIconDimension, 12)

    // Language list rows
    QM_DESIGN_SIZE(LanSelectRendererHeight, 35)
    QM_DESIGN_SIZE(LanSelectRendererIconMaxHeight, 25)
    QM_DESIGN_SIZE(LanSelectRendererIconMaxWidth, 50)
    QM_DESIGN_SIZE(LanSelectRendererLabelLeft, 55)
    QM_DESIGN_SIZE(LanSelectRendererLabelRight, 20)
    QM_DESIGN_SIZE(LanSelectRendererGroupPadding, 20)
    QM_DESIGN_SIZE(LanSelectRendererGroupGap, 10)

    // Settings menu and icon-and-label list rows
    QM_DESIGN_SIZE(CustomCalloutButtonSettingsListWidth, 200)
    QM_DESIGN_SIZE(CustomCalloutButtonSettingsListMaxHeight, 240)
    QM_DESIGN_SIZE(SimpleListIconHeight, 40)
    QM_DESIGN_SIZE(SimpleListIconGroupPadding, 20)
    QM_DESIGN_SIZE(SimpleListIconGroupGap, 10)
    QM_DESIGN_SIZE(SimpleListIconGroupImageMaxWidth, 50)
    QM_DESIGN_SIZE(SimpleListIconGroupImageMaxHeight, 25)
    QM_DESIGN_SIZE(SimpleListIconGroupLabelLeft, 55)
    QM_DESIGN_SIZE(SimpleListIconGroupLabelRight, 20)

    // Popups
    QM_DESIGN_SIZE(PopupWidth, 405)
    QM_DESIGN_SIZE(PopupHeight, 495)
    QM_DESIGN_SIZE(PopupPaddingFirstRun, 20)
    QM_DESIGN_SIZE(PopupWidthActivitiesView, 360)
    QM_DESIGN_SIZE(PopupHeightActivitiesView, 400)
    QM_DESIGN_SIZE(PopupWidthAboutWindow, 500)
    QM_DESIGN_SIZE(PopupHeightAboutWindow, 380)
    QM_DESIGN_SIZE(PopupOffsetTablet, 25)
    QM_DESIGN_SIZE(PopupOffsetPhone, 15)
    QM_DESIGN_SIZE(PopupContentTopOffsetWithTitleVisible, 35)
    QM_DESIGN_SIZE(PopupForcedTitlesHiddenContentTopOffset, 0)
    QM_DESIGN_SIZE(PopupBorderWidth, 6)
    QM_DESIGN_SIZE(PopupCloseButtonDimension, 40)
    QM_DESIGN_SIZE(PopupCloseButtonSomeValue, 5)
    QM_DESIGN_SIZE(PopupTitlesGroupTop, 20)
    QM_DESIGN_SIZE(PopupContentGroupBottom, 9)
    QM_DESIGN_SIZE(PopupContainerRadius, 5)
    QM_DESIGN_SIZE(PopupAlertPadding, 10)
    QM_DESIGN_SIZE(PopupAlertGap, 10)
    QM_DESIGN_SIZE(PopupAlertMinHeight, 180)
    QM_DESIGN_SIZE(FirstRunContentGap, 10)

    // Tabs container
    QM_DESIGN_SIZE(TabContainerTabFontSize, 16)
    QM_DESIGN_SIZE(TabContainerTabHeight, 32)
    QM_DESIGN_SIZE(TabContainerTabHorizontalPadding, 15)
    QM_DESIGN_SIZE(TabContainerBorderSize, 1)
    QM_DESIGN_SIZE(TabContainerContentContainerTopOffset, 10)
    QM_DESIGN_SIZE(TabContaierFirstTabLeftOffset, 10)

    // Header images and setting button
    QM_DESIGN_SIZE(ImageHeaderDefaultWidth, 440)
    QM_DESIGN_SIZE(ImageHeaderDefaultHeight, 150)
    QM_DESIGN_SIZE(SettingCheckImageDimension, 32)
    QM_DESIGN_SIZE(SettingButtonHeight, 50)

    // Park home and advertisements
    QM_DESIGN_SIZE(HomeActivitiesListItemMinHeight, 160)
    QM_DESIGN_SIZE(HomeActivitiesListItemRowHeightPhone, 66)
    QM_DESIGN_SIZE(HomeActivitiesListItemRowHeightTablet, 112)
    QM_DESIGN_SIZE(HomeActivitiesListItemRowGap, 8)
    QM_DESIGN_SIZE(HomeActivitiesListItemRowPaddingBottom, 8)
    QM_DESIGN_SIZE(HomeActivitiesListItemRowPaddingTop, 2)
    QM_DESIGN_SIZE(HomeImageGroupHeight, 11)
    QM_DESIGN_SIZE(HomeContentLegendPhoneOnlyImagePadding, 30)
    QM_DESIGN_SIZE(HomeContentListRowHeightTablet, 35)
    QM_DESIGN_SIZE(HomeContentListHeaderHeightPhone, 22)
    QM_DESIGN_SIZE(HomeContentListItemHeightPhone, 29)
    QM_DESIGN_SIZE(HomeContentListItemMinWidth, 220)
    QM_DESIGN_SIZE(HomeContentListItemPadding, 10)
    QM_DESIGN_SIZE(HomeButtonLeft, 50)
    QM_DESIGN_SIZE(HomeButtonHeight, 44)
    QM_DESIGN_SIZE(HomeMenuMinimumHeightPhoneToRenderHorizontal, 904)
    QM_DESIGN_SIZE(HomeMenuDefaultColumnWidth, 148)
    QM_DESIGN_SIZE(HomeWelcomeImageWidth, 620)
    QM_DESIGN_SIZE(HomeWelcomeImageHeight, 604)
    QM_DESIGN_SIZE(HomeWelcomeImageWidthPhone, 290)
    QM_DESIGN_SIZE(HomeWelcomeImageHeightPhone, 1131)
    QM_DESIGN_SIZE(ActivitiesHomeViewMinHeight, 87)
    QM_DESIGN_SIZE(AdvertisementContainerWidth, 305)
    QM_DESIGN_SIZE(AdvertisementContainerHeight, 220)
    QM_DESIGN_SIZE(AdvertisementContainerPadding, 7)

    // Map and park information
    QM_DESIGN_SIZE(MapLegendWidth, 344)
    QM_DESIGN_SIZE(MapLegendPaddingTop, 10)
    QM_DESIGN_SIZE(MapLegendPaddingLeftRight, 22)
    QM_DESIGN_SIZE(MapLegendImageWidth, 30)
    QM_DESIGN_SIZE(MapLegendTitleHeight, 20)
    QM_DESIGN_SIZE(MapLegendTabWidth, 30)
    QM_DESIGN_SIZE(MapLegendTabHeight, 44)
    QM_DESIGN_SIZE(MapLegendTabFullHeight, 50)
    QM_DESIGN_SIZE(MapLegendButtonSize, 22)
    QM_DESIGN_SIZE(MapLegendMinMoveToDrag, 10)
    QM_DESIGN_SIZE(MapPopupHeight, 300)
    QM_DESIGN_SIZE(MapPopupWidth, 275)
    QM_DESIGN_SIZE(ParkColumnWidth, 400)

    // Opening hours and activities
    QM_DESIGN_SIZE(OpeningHoursHeaderHeight, 35)
    QM_DESIGN_SIZE(OpeningHoursMinItemWidth, 300)
    QM_DESIGN_SIZE(OpeningHoursItemHeight, 35)
    QM_DESIGN_SIZE(OpeningHoursItemOffset, 20)
    QM_DESIGN_SIZE(OpeningHoursItemSpacing, 1)
    QM_DESIGN_SIZE(OpeningHoursLoadingTextWidth, 150)
    QM_DESIGN_SIZE(OpeningHoursNotFoundTextWidth, 150)
    QM_DESIGN_SIZE(ActivitiesListGroupHeight, 35)

    // Food and drink
    QM_DESIGN_SIZE(TipNavigatorWidth, 50)
    QM_DESIGN_SIZE(TipNavigatorFontSize, 18)
    QM_DESIGN_SIZE(TipNavigatorTextContainerSpacing, 10)
    QM_DESIGN_SIZE(ReserervationCallFormSpacing, 15)
    QM_DESIGN_SIZE(ReserervationCallButtonHeight, 43)
};
