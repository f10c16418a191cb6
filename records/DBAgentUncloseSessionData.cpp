#include "records/DBAgentUncloseSessionData.h"

void DBAgentUncloseSessionData::setWorkgroupId(const QString &text)
{
    if (!text.isEmpty())
        workgroupId = text;
}
