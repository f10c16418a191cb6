/*
 * Keeps two function pointers in atomics and forwards each message lookup to the one installed for
 * its kind, giving a default row while that pointer is null. Installing and looking up may run on
 * different threads without a lock.
 */
#include "common/MessageRowLookup.h"

#include <atomic>

namespace {
std::atomic<MessageRowLookup::Lookup> g_chatMessages{nullptr};
std::atomic<MessageRowLookup::Lookup> g_agentMessages{nullptr};
} // namespace

void MessageRowLookup::install(Lookup chatMessages, Lookup agentMessages)
{
    g_chatMessages.store(chatMessages, std::memory_order_release);
    g_agentMessages.store(agentMessages, std::memory_order_release);
}

void MessageRowLookup::installChatMessages(Lookup chatMessages)
{
    g_chatMessages.store(chatMessages, std::memory_order_release);
}

void MessageRowLookup::installAgentMessages(Lookup agentMessages)
{
    g_agentMessages.store(agentMessages, std::memory_order_release);
}

DBMessageSave MessageRowLookup::chatMessage(const QString &chatJid, const QString &messageId)
{
    // Loaded once into a local, so that an install of null on another thread cannot fall between
    // the test and the call.
    const Lookup lookup = g_chatMessages.load(std::memory_order_acquire);
    return lookup ? lookup(chatJid, messageId) : DBMessageSave();
}

DBMessageSave MessageRowLookup::agentMessage(const QString &chatJid, const QString &messageId)
{
    const Lookup lookup = g_agentMessages.load(std::memory_order_acquire);
    return lookup ? lookup(chatJid, messageId) : DBMessageSave();
}
