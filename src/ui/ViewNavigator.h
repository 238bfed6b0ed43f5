#pragma once

#include "platform/TransitionMarker.h"
#include "ui/View.h"
#include "ui/ViewTransition.h"

#include <optional>
#include <vector>

class TabbedViewNavigator;

/// A stack of screens, named after their layouts, of which it shows the top one.
///
/// The stack changes at once; the display follows before the next frame, or when the running transition
/// has ended. So of several changes in a row only the last screen is built, and none is destroyed inside
/// its own handler. The top screen is on the stage for as long as the navigator is visible.
class ViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstView MEMBER _firstView NOTIFY firstViewChanged)
    Q_PROPERTY(QVariantMap firstViewData MEMBER _firstViewData NOTIFY firstViewChanged)
public:
    explicit ViewNavigator(QQuickItem *parent = nullptr);

    void pushView(const QString &name, const QVariantMap &data = {}, Transition how = Transition::SlideLeft);
    void replaceView(const QString &name, const QVariantMap &data = {},
                     Transition how = Transition::SlideLeft);
    /// Also drops the screens below the top one.
    void replaceAll(const QString &name, const QVariantMap &data = {},
                    Transition how = Transition::SlideLeft);
    /// The first screen is never popped.
    void popView(Transition how = Transition::SlideRight);
    void popToFirstView(Transition how = Transition::SlideRight);

    int length() const { return static_cast<int>(_stack.size()); }
    /// The screen on the stage, or null.
    View *activeView() const { return _shown; }
    /// Whether the active screen is about to give way to another.
    bool isChangePending() const { return _pendingTransition.has_value(); }
    /// The tabbed navigator of which this is a tab, or null.
    TabbedViewNavigator *parentNavigator() const;
    /// The screen whose layout holds this navigator, or null.
    View *document() const;

signals:
    void firstViewChanged();
    void activeViewChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    struct Entry {
        QString name;
        QVariantMap data;
        /// Null until it is first shown.
        View *view = nullptr;
    };

    void shrinkTo(int size);
    void requestCommit(std::optional<Transition> how);
    void showTop(Transition how);
    View *build(const Entry &entry);
    View *deactivateShown();
    void takeOffStage(View *view);
    void endTransition();
    void updateMarker();

    QString _firstView;
    QVariantMap _firstViewData;
    std::vector<Entry> _stack;
    View *_shown = nullptr;
    View *_leaving = nullptr;
    bool _commitRequested = false;
    std::optional<Transition> _pendingTransition;
    ViewTransition _transition;
    TransitionMarker _marker;
};
