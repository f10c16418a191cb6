#include "http/core/MonitorPerfData.h"

#include "http/core/MonitorText.h"

QString MonitorPerfData::toString() const
{
    return MonitorText::joinFields({field1, field2, field3, field4, field5, field6});
}
