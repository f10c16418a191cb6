#include "http/core/HttpMonitorHooks.h"

namespace {

HttpMonitorHooks::ExchangeHandler &exchangeHandler()
{
    static HttpMonitorHooks::ExchangeHandler handler;
    return handler;
}

HttpMonitorHooks::BusinessErrorHandler &businessErrorHandler()
{
    static HttpMonitorHooks::BusinessErrorHandler handler;
    return handler;
}

} // namespace

void HttpMonitorHooks::setExchangeHandler(ExchangeHandler handler)
{
    exchangeHandler() = std::move(handler);
}

void HttpMonitorHooks::setBusinessErrorHandler(BusinessErrorHandler handler)
{
    businessErrorHandler() = std::move(handler);
}

void HttpMonitorHooks::recordExchange(const HttpExchangeRecord &record)
{
    if (exchangeHandler())
        exchangeHandler()(record);
}

void HttpMonitorHooks::recordBusinessError(const BusinessErrorRecord &record)
{
    if (businessErrorHandler())
        businessErrorHandler()(record);
}
