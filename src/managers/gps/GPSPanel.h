#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the push-message settings panel shows: the option marked, whether the guest may change it, a status
/// text and the last position fix. It lives for the run, so the panel looks the same each time it opens.
class GPSPanel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int checkedOption MEMBER _checkedOption NOTIFY changed)
    Q_PROPERTY(bool optionsEnabled MEMBER _optionsEnabled NOTIFY changed)
    Q_PROPERTY(QString parkText READ parkText NOTIFY changed)
    Q_PROPERTY(double longitude MEMBER _longitude NOTIFY changed)
    Q_PROPERTY(double latitude MEMBER _latitude NOTIFY changed)
    Q_PROPERTY(double hAcc MEMBER _hAcc NOTIFY changed)
    Q_PROPERTY(double vAcc MEMBER _vAcc NOTIFY changed)
public:
    GPSPanel();

    void disabledSettings();
    /// `park` is a park's id, 0 for none or -1 for a position too inaccurate to tell.
    void gpsEnabledSettings(int park, const QString &parkName);
    void notAvailableSettings(const QString &parkName);
    void testSettings();

    void enableAllOptions() { setOptionsEnabled(true); }
    void disableAllOptions() { setOptionsEnabled(false); }
    void reportFetchGPS();

    QString parkText() const { return _parkText; }
    void setParkText(const QString &text);
    void setFix(double longitude, double latitude, double hAcc, double vAcc);

    int checkedOption() const { return _checkedOption; }
    bool optionsEnabled() const { return _optionsEnabled; }

signals:
    void changed();

private:
    void mark(int option, const QString &text);
    void setOptionsEnabled(bool enabled);

    int _checkedOption = -1;
    bool _optionsEnabled = true;
    QString _parkText;
    double _longitude = 0;
    double _latitude = 0;
    double _hAcc = 0;
    double _vAcc = 0;
};
