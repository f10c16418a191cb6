#include "loopback/LoopbackReplyScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <climits>

namespace {

const QSet<QString> &knownKeys()
{
    static const QSet<QString> keys{
        QStringLiteral("path"),     QStringLiteral("status"), QStringLiteral("reason"),
        QStringLiteral("headers"),  QStringLiteral("body"),   QStringLiteral("bodyFile"),
        QStringLiteral("delay"),    QStringLiteral("drop"),   QStringLiteral("redirect"),
        QStringLiteral("honourRange"), QStringLiteral("cutAfter")};
    return keys;
}

bool readHeaders(const QJsonValue &value, QList<QPair<QByteArray, QByteArray>> *headers, QString *error)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString()) {
                *error = QStringLiteral("header %1 is not text").arg(it.key());
                return false;
            }
            headers->append({it.key().toUtf8(), it.value().toString().toUtf8()});
        }
        return true;
    }
    if (value.isArray()) {
        for (const QJsonValue &pair : value.toArray()) {
            const QJsonArray nameValue = pair.toArray();
            if (nameValue.size() != 2 || !nameValue.at(0).isString() || !nameValue.at(1).isString()) {
                *error = QStringLiteral("\"headers\" list entries must be [\"Name\", \"value\"]");
                return false;
            }
            headers->append({nameValue.at(0).toString().toUtf8(), nameValue.at(1).toString().toUtf8()});
        }
        return true;
    }
    *error = QStringLiteral("\"headers\" must be an object or a list");
    return false;
}

bool readWhole(const QJsonValue &value, const char *key, int low, int high, int *out, QString *error)
{
    const double n = value.toDouble(-1);
    if (!value.isDouble() || n != double(int(n)) || n < low || n > high) {
        *error = QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                     .arg(QLatin1String(key)).arg(low).arg(high);
        return false;
    }
    *out = int(n);
    return true;
}

} // namespace

bool LoopbackReplyScript::load(const QString &file, QString *error)
{
    m_replies.clear();
    m_hasDefault = false;
    m_default = LoopbackReply();
    QString reason;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot open: %2").arg(file, in.errorString());
        return false;
    }
    m_folder = QFileInfo(file).absolutePath();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: not JSON at offset %2: %3")
                     .arg(file).arg(parseError.offset).arg(parseError.errorString());
        return false;
    }
    QJsonArray entries;
    if (document.isArray()) {
        entries = document.array();
    } else {
        const QJsonObject top = document.object();
        for (auto it = top.begin(); it != top.end(); ++it) {
            if (it.key() != QLatin1String("replies") && it.key() != QLatin1String("default")) {
                *error = QStringLiteral("%1: unknown key \"%2\"").arg(file, it.key());
                return false;
            }
        }
        if (!top.value(QStringLiteral("replies")).isUndefined() && !top.value(QStringLiteral("replies")).isArray()) {
            *error = QStringLiteral("%1: \"replies\" must be a list").arg(file);
            return false;
        }
        entries = top.value(QStringLiteral("replies")).toArray();
        const QJsonValue defaultValue = top.value(QStringLiteral("default"));
        if (!defaultValue.isUndefined()) {
            if (!defaultValue.isObject()
                || !readReply(defaultValue.toObject(), false, nullptr, &m_default, &reason)) {
                *error = QStringLiteral("%1: \"default\": %2")
                             .arg(file, reason.isEmpty() ? QStringLiteral("must be an object") : reason);
                return false;
            }
            m_hasDefault = true;
        }
    }
    for (int i = 0; i < entries.size(); ++i) {
        QString path;
        LoopbackReply reply;
        if (!entries.at(i).isObject() || !readReply(entries.at(i).toObject(), true, &path, &reply, &reason)) {
            *error = QStringLiteral("%1: reply %2: %3")
                         .arg(file).arg(i + 1)
                         .arg(reason.isEmpty() ? QStringLiteral("must be an object") : reason);
            m_replies.clear();
            return false;
        }
        m_replies.append({path, reply});
    }
    return true;
}

bool LoopbackReplyScript::readReply(const QJsonObject &entry, bool withPath, QString *path, LoopbackReply *reply,
                                    QString *error) const
{
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!knownKeys().contains(it.key()) || (!withPath && it.key() == QLatin1String("path"))) {
            *error = QStringLiteral("unknown key \"%1\"").arg(it.key());
            return false;
        }
    }
    if (withPath) {
        *path = entry.value(QStringLiteral("path")).toString();
        if (!path->startsWith(QLatin1Char('/'))) {
            *error = QStringLiteral("\"path\" must be text starting with \"/\"");
            return false;
        }
    }
    const QJsonValue status = entry.value(QStringLiteral("status"));
    if (!status.isUndefined() && !readWhole(status, "status", 100, 599, &reply->status, error))
        return false;
    const QJsonValue delay = entry.value(QStringLiteral("delay"));
    if (!delay.isUndefined() && !readWhole(delay, "delay", 0, 3600 * 1000, &reply->delayMs, error))
        return false;
    const QJsonValue cutAfter = entry.value(QStringLiteral("cutAfter"));
    int cut = -1;
    if (!cutAfter.isUndefined() && !readWhole(cutAfter, "cutAfter", 0, INT_MAX, &cut, error))
        return false;
    reply->cutAfter = cut;
    const QJsonValue headers = entry.value(QStringLiteral("headers"));
    if (!headers.isUndefined() && !readHeaders(headers, &reply->headers, error))
        return false;
    for (const char *key : {"reason", "redirect", "bodyFile"}) {
        const QJsonValue value = entry.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isString()) {
            *error = QStringLiteral("\"%1\" must be text").arg(QLatin1String(key));
            return false;
        }
    }
    for (const char *key : {"drop", "honourRange"}) {
        const QJsonValue value = entry.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isBool()) {
            *error = QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key));
            return false;
        }
    }
    reply->reason = entry.value(QStringLiteral("reason")).toString().toUtf8();
    reply->redirectTo = entry.value(QStringLiteral("redirect")).toString();
    reply->dropConnection = entry.value(QStringLiteral("drop")).toBool();
    reply->honourRange = entry.value(QStringLiteral("honourRange")).toBool();

    const QJsonValue body = entry.value(QStringLiteral("body"));
    const QString bodyFile = entry.value(QStringLiteral("bodyFile")).toString();
    if (!body.isUndefined() && !bodyFile.isEmpty()) {
        *error = QStringLiteral("\"body\" and \"bodyFile\" exclude each other");
        return false;
    }
    if (body.isString()) {
        reply->body = body.toString().toUtf8();
    } else if (body.isObject()) {
        reply->body = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    } else if (body.isArray()) {
        reply->body = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    } else if (!body.isUndefined()) {
        *error = QStringLiteral("\"body\" must be text, an object or a list");
        return false;
    }
    if (!bodyFile.isEmpty()) {
        reply->bodyFile = QDir(m_folder).absoluteFilePath(bodyFile);
        if (!QFileInfo(reply->bodyFile).isFile()) {
            *error = QStringLiteral("\"bodyFile\" %1 is no file").arg(reply->bodyFile);
            return false;
        }
    }
    return true;
}
