#pragma once
// Service numbers (official accounts) with their menu trees and, where they
// offer customer service, their channel and its work groups; and the row of
// the service-number table. The service-number manager, the host context and
// the service-number requests pass them around; the readers here fill them
// from the server's JSON objects.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <json/forwards.h>

struct CSWorkGroupData
{
    QString getWorkgroupId() const { return workgroupId; }
    void setWorkgroupId(const QString &text) { workgroupId = text; }
    QString getChannelId() const { return channelId; }
    void setChannelId(const QString &text) { channelId = text; }
    QString getWorkgroupName() const { return workgroupName; }
    void setWorkgroupName(const QString &text) { workgroupName = text; }
    QString getWelcome() const { return welcome; }
    void setWelcome(const QString &text) { welcome = text; }

    QString workgroupId;
    QString channelId;
    QString workgroupName;
    QString welcome;
    int status = -2;
};

struct CSChannelData
{
    CSChannelData();
    CSChannelData(const CSChannelData &other);
    CSChannelData &operator=(const CSChannelData &other);
    CSChannelData &operator=(CSChannelData &&other) noexcept;
    ~CSChannelData();

    QString getChannelId() const { return channelId; }
    void setChannelId(const QString &text) { channelId = text; }
    QString getName() const { return name; }
    void setName(const QString &text) { name = text; }
    QString getPhotoName() const { return photoName; }
    void setPhotoName(const QString &text) { photoName = text; }
    QString getWelcome() const { return welcome; }
    void setWelcome(const QString &text) { welcome = text; }
    QString getNamePY() const { return namePY; }
    void setNamePY(const QString &text) { namePY = text; }
    QString getRobotNickName() const { return robotNickName; }
    void setRobotNickName(const QString &text) { robotNickName = text; }
    QString getRobotIcon() const { return robotIcon; }
    void setRobotIcon(const QString &text) { robotIcon = text; }

    QString channelId;
    QString name;
    QString photoName;
    QString welcome;
    QList<CSWorkGroupData> workgroupList;
    bool isLoaded = false;
    bool agentCloseSession = false;
    qint64 version = 0;
    bool agentOpenSession = false;
    bool agentForm = false;
    bool enableRobot = false;
    QString namePY;
    QString robotNickName;
    QString robotIcon;
};

struct ServiceMenuData
{
    QString name;
    bool leaf = false;
    int type = 0;
    QString value;
    QString pcLink;
    QString moLink;
    QList<ServiceMenuData> children;
};

struct CServiceNumData
{
    CServiceNumData();
    CServiceNumData(const CServiceNumData &other);
    CServiceNumData &operator=(const CServiceNumData &other);
    ~CServiceNumData();

    // Fills the record from a service-number object of the server. A value
    // that is not an object is logged and changes nothing (false).
    bool fromJson(const Json::Value &object);
    // Reads a menu list in its JSON text form and appends its entries; text
    // that does not parse changes nothing.
    void setMenuListJson(const QString &text);
    // Stores the icon name and the local path shown for it.
    void setIcon(const QString &icon);

    QString code;
    QString name;
    QString description;
    QString icon;
    QString headImagePath;
    int subType = 0;
    bool isSub = false;
    bool isInteractive = false;
    QString subject;
    QString contactWay;
    QString companyCode;
    QList<ServiceMenuData> menuList;
    QString menu;
    bool fold = false;
    bool serviceFlag = false;
    int status = 0;
    CSChannelData channel;
    QString version;
    QString namePY;
    bool openWatermark = false;
};

struct DBServiceData
{
    DBServiceData();
    DBServiceData(const DBServiceData &other);
    DBServiceData &operator=(const DBServiceData &other);
    ~DBServiceData();

    QString servicecode;
    QString name;
    QString description;
    QString serviceicon;
    int subtype = 0;
    bool issub = false;
    bool isInteractive = false;
    QString subject;
    QString contactWay;
    QString menu;
    bool isFold = false;
    QString channelId;
    QString version;
    QString namePY;
    bool isOpenWaterMark = false;
    QString companyCode;
};

// Fills the service number's channel from a channel object of the server.
void parseChannelJson(CServiceNumData &service, const Json::Value &object);
// Fills one menu node and, to a bounded depth, its children.
void parseMenuTreeJson(ServiceMenuData &node, const Json::Value &object);

Q_DECLARE_METATYPE(CSWorkGroupData)
Q_DECLARE_METATYPE(CSChannelData)
Q_DECLARE_METATYPE(ServiceMenuData)
Q_DECLARE_METATYPE(CServiceNumData)
Q_DECLARE_METATYPE(DBServiceData)
