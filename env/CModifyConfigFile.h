#pragma once
// The client's asynchronous settings writer: callers hand over a file path, a
// key and a value, and the write runs later on the writer's own thread, one
// write after another in request order. The host creates the one writer and
// keeps it in its context; the module only fetches it (instance()).

#include <QObject>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVariantMap>

class CModifyConfigFile : public QObject
{
    Q_OBJECT

public:
    // Settings type: an ini file (UTF-8); any other value is the native store.
    enum { IniFile = 1 };

    CModifyConfigFile();
    ~CModifyConfigFile() override;

    // The host's writer, cached once found; null without a host context or
    // when the host keeps none (asked again on the next call).
    static CModifyConfigFile *instance();

    // Queued writes: they return at once.
    void changeConfigValue(const QString &strConfigFilePath, const QString &strKey, const QVariant &newValue, int nType);
    void changeConfigValues(const QString &strConfigFilePath, const QVariantMap &keyValueMap, int nType);
    void removeConfigKey(const QString &strConfigFilePath, const QString &strKey, int nType);
    // Writes on the caller's thread before it returns.
    void changeConfigValuesNow(const QString &strConfigFilePath, const QVariantMap &keyValueMap, int nType);

signals:
    void signal_changeConfigValue(QString strConfigFilePath, QString strKey, QVariant newValue, int nType);
    void signal_changeConfigValues(QString strConfigFilePath, QVariantMap keyValueMap, int nType);
    void signal_removeConfigKey(QString strConfigFilePath, QString strKey, int nType);

public slots:
    void slot_changeConfigValue(QString strConfigFilePath, QString strKey, QVariant newValue, int nType);
    void slot_changeConfigValues(QString strConfigFilePath, QVariantMap keyValueMap, int nType);
    void slot_removeConfigKey(QString strConfigFilePath, QString strKey, int nType);

private:
    QThread m_thread;
};
