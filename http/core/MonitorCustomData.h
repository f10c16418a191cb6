#pragma once
// A custom monitoring event (file transfers, HTTP errors) with its timed items,
// batched by the monitor logger into the custom upload. begin and end stamp the
// record and hand it to the process's monitor client; between them addItem adds
// items. Item values are scrubbed and percent-encoded when added.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class MonitorHttpData;

class MonitorCustomData
{
public:
    // The "HttpCustom" event of an HTTP record; userId fills the "ZM" item.
    static MonitorCustomData fromHttpData(const MonitorHttpData &http, const QString &userId);

    // Appends key + ":" + percent-encoded value + ":" + type ("S" text, "T" time
    // text, "D" number).
    void addItem(const QString &key, const QString &value, const QString &type);
    qint64 startMs() const { return m_startMs; }
    // Sets the start to now in milliseconds and returns it.
    qint64 restart();
    void clearItems() { items.clear(); }

    // Starts the event now: start and time, category and name, and the items
    // "ZM" (the logger's user id) and "BeginTime".
    void begin(const QString &category, const QString &name);
    // Adds "EndTime" and "Length" (milliseconds since the start), hands the record
    // to MonitorLogClient::addCustom and empties the items.
    void end();

    // time, category, name and the items joined with "#$#", the four joined with "|".
    QString toString() const;

    QString time;
    QString category;
    QString name;
    QStringList items;

private:
    qint64 m_startMs = 0;
};
