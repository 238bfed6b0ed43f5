#pragma once

#include "managers/activities/ActivityData.h"
#include "nativeExtensions/NativeVideoViewer.h"
#include "ui/IViewCanGoBack.h"

#include <QQuickItem>

/// An activity's page in a web view, with buttons for its video and for calling the park. The page exists
/// while the content is in view on the stage, which it leaves before it is deleted; on phones the action
/// bars' menus are off meanwhile.
class ActivityDetailsPopupContent : public QQuickItem, public IViewCanGoBack {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityDetailsPopupContentBase)
    Q_PROPERTY(ActivityData activity READ data NOTIFY dataChanged)
    Q_PROPERTY(bool pageShown READ isPageShown NOTIFY pageShownChanged)
    Q_PROPERTY(QString page READ page NOTIFY pageShownChanged)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY dataChanged)
    Q_PROPERTY(QString callText READ callText CONSTANT)
    Q_PROPERTY(bool canCall READ canCall CONSTANT)
    Q_PROPERTY(bool hasPhoneNumber READ hasPhoneNumber CONSTANT)
    Q_PROPERTY(bool hasServiceLine READ hasServiceLine CONSTANT)
public:
    explicit ActivityDetailsPopupContent(QQuickItem *parent = nullptr);

    /// Set by the opener before the content is shown. In layouts it is `activity`, as items have their
    /// own `data`.
    const ActivityData &data() const { return _data; }
    void setData(const ActivityData &activity);

    bool isPageShown() const { return _pageShown; }
    QString page() const;
    bool hasVideo() const { return !_data.video.isEmpty(); }
    QString callText() const { return _callText; }
    static bool canCall();
    /// Without the park's number there is nothing to call, and the call parts do not show.
    static bool hasPhoneNumber();
    static bool hasServiceLine();

    /// Does nothing while the page is shown.
    void loadContent();
    void unloadContent();
    Q_INVOKABLE bool goBackWhenPossible() override;

    Q_INVOKABLE void playVideo();
    Q_INVOKABLE void callPark();

signals:
    void dataChanged();
    void pageShownChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void followStage(bool onStage);

    ActivityData _data;
    QString _callText;
    bool _pageShown = false;
    std::unique_ptr<NativeVideoViewer> _videoViewer;
};
