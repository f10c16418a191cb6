#pragma once
// Four server settings that the client's modules share: two switches and two
// 64-bit numbers, the second being the server's default room member limit.
// The host owns the one instance; the module reaches it through HostContext.

#include <QObject>

class CServerSettings : public QObject
{
    Q_OBJECT

public:
    CServerSettings();

    bool getFlag1() const { return m_flag1; }
    void setFlag1(bool value) { m_flag1 = value; }

    qint64 getValue1() const { return m_value1; }
    void setValue1(qint64 value) { m_value1 = value; }

    // 0 means the server has not set a default limit.
    qint64 getRoomMaxUsers() const { return m_roomMaxUsers; }
    void setRoomMaxUsers(qint64 value) { m_roomMaxUsers = value; }

    bool getFlag2() const { return m_flag2; }
    void setFlag2(bool value) { m_flag2 = value; }

private:
    bool m_flag1 = true;
    qint64 m_value1 = 0;
    qint64 m_roomMaxUsers = 0;
    bool m_flag2 = false;
};
