#pragma once
// The Qt SQL driver plug-in that offers CipherSqlDriver under the name
// "SQLITECIPHER"; Qt's driver factory loads it when a connection of that
// driver is added (see SqlCipherDriver::ensureAvailable for the search path).

#include <QSqlDriverPlugin>

class CipherSqlDriverPlugin : public QSqlDriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QSqlDriverFactoryInterface" FILE "CipherSqlDriverPlugin.json")

public:
    explicit CipherSqlDriverPlugin(QObject *parent = nullptr);

    QSqlDriver *create(const QString &key) override;
};
