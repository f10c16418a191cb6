#pragma once
// The host's record of the signed-on account: server domain, own user id,
// company code and the account's flags. The host owns it; the module reads
// and changes it in place through the utility forwarders.

#include <QString>

struct CurrentAccount
{
    CurrentAccount();
    ~CurrentAccount();

    QString serverDomain;
    QString userId;
    QString companyCode;
    bool accountFlag = false;
    QString textA;
    QString textB;
    bool switch1 = false;
    bool switch2 = false;
    bool switch3 = false;
    bool switch4 = false;
    bool switch5 = false;
    bool switch6 = false;
    bool switch7 = false;
    bool switch8 = false;
    bool switch9 = false;
    bool switch10 = false;
};
