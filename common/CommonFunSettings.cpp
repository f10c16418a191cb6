// Pass-throughs: roster entries into the host's maps, settings writes to the
// configuration writer, and a widget font scaled for the display.
#include "common/CommonFun.h"

#include "env/CModifyConfigFile.h"
#include "env/DpiScaling.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"
#include "records/FriendData.h"

#include <QWidget>

namespace {

CModifyConfigFile *configWriter(const char *caller)
{
    CModifyConfigFile *writer = CModifyConfigFile::instance();
    if (!writer)
        LOG_ERROR << "CommonFun::" << caller << "() ERROR: the host keeps no configuration writer";
    return writer;
}

} // namespace

void CommonFun::setFriendData(const QString &jid, const FriendData &data)
{
    if (HostContext *context = getHostContext())
        context->insertFriend(jid, data);
}

void CommonFun::setContactData(QString jid, FriendData data)
{
    if (HostContext *context = getHostContext())
        context->insertExtraFriend(jid, data);
}

void CommonFun::changeConfigValue(const QString &path, const QString &key, const QVariant &value, int type)
{
    if (CModifyConfigFile *writer = configWriter("changeConfigValue"))
        writer->changeConfigValue(path, key, value, type);
}

void CommonFun::changeConfigValues(const QString &path, const QVariantMap &values, int type)
{
    if (values.isEmpty())
        return;
    if (CModifyConfigFile *writer = configWriter("changeConfigValues"))
        writer->changeConfigValues(path, values, type);
}

void CommonFun::changeConfigValuesNow(const QString &path, const QVariantMap &values, int type)
{
    if (values.isEmpty())
        return;
    if (CModifyConfigFile *writer = configWriter("changeConfigValuesNow"))
        writer->changeConfigValuesNow(path, values, type);
}

void CommonFun::applyDpiFontSize(QWidget *widget)
{
    if (!widget)
        return;
    QFont font = widget->font();
    // A font set in pixels has no point size to scale.
    if (font.pointSize() <= 0)
        return;
    font.setPointSize(scaleByDpi(font.pointSize()));
    widget->setFont(font);
}
