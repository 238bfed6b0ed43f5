/*
 * Keeps the loading screen's values as QML properties: forceDownload goes in, the others report
 * changes through their own signals.
 */
#pragma once

#include "managers/loading/ParkLoadingManager.h"
#include "ui/View.h"

/// Starts the load of the open park and shows how far it is.
class LoadingView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingViewBase)
    Q_PROPERTY(bool forceDownload MEMBER _forceDownload)
    Q_PROPERTY(QString parkName MEMBER _parkName NOTIFY parkNameChanged)
    Q_PROPERTY(QString actionText MEMBER _actionText NOTIFY actionTextChanged)
    Q_PROPERTY(int percent MEMBER _percent NOTIFY percentChanged)
public:
    using View::View;

signals:
    void parkNameChanged();
    void actionTextChanged();
    void percentChanged();

protected:
    void initialize() override;

private:
    void showState(LoadState state);
    void showProgress(double percent);

    // Read once, in initialize(); a value set after that has no effect on the load already
    // requested.
    bool _forceDownload = false;
    QString _parkName;
    QString _actionText;
    int _percent = 0;
};
