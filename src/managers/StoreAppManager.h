#pragma once

#include "platform/Singleton.h"

/// Keeps the guest's choices across runs, each in a small file. Saves and reads answer whether they worked.
class StoreAppManager : public QObject, public Singleton<StoreAppManager> {
    Q_OBJECT
public:
    bool saveLanguage(const QString &locale);
    bool saveParkId(int id);
    bool saveMessagingSetting(int option);

    /// True only for one of the app's locales.
    bool readLanguage();
    bool readPark();
    bool readMessageSetting();

    /// Each reads its file anew.
    bool hasLanguageSet() { return readLanguage(); }
    bool hasParkSet() { return readPark(); }
    bool hasMessageSettingSet() { return readMessageSetting(); }

    /// What was last read or saved: empty, or -1, before that.
    QString storedLanguage() const { return _storedLanguage; }
    int storedParkId() const { return _storedParkId; }
    int storedMessageSettingId() const { return _storedMessageSettingId; }

private:
    friend Singleton;
    StoreAppManager() = default;

    void setUp();
    void parkLoadingErrorHandler();
    bool cacheLanguage(const QString &locale);

    QString _storedLanguage;
    int _storedParkId = -1;
    int _storedMessageSettingId = -1;
};
