/*
 * Works out the text of every endpoint for four environments once, on first use, from compiled
 * tables and endpoint settings. loadSettings() has to run before build(): the shipped file defines
 * the valid keys, and a user file may then override their values. build() joins scheme, host and
 * path for each table row, nests the sign-on links through buildLink(), and collects the host and
 * port pairs that isServiceOrigin() checks. After that the lookups only read the finished tables,
 * with the environment number as index: 0 production, 1 SIT, 2 PRE, 3 PREXG.
 */
#include "env/ServerUrlCatalogue.h"

#include "env/LogLine.h"

#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <mutex>

// Registers the shipped settings file compiled into the library (outside any namespace).
static void initShippedEndpointSettings()
{
    // When the resource ends up in a static library, the linker can drop its initialiser, and the
    // settings file would then not be found. The macro declares an external function, which inside
    // a namespace would name a different symbol.
    Q_INIT_RESOURCE(endpoints);
}

namespace {

const char kShippedSettings[] = ":/env/endpoints.ini";

// Which base setting of its service an endpoint uses in production, SIT, PRE, PREXG.
struct BaseRule {
    // Key within the settings group of the service, indexed by environment: FourBases with the
    // group "im" reads im/pre in environment 2.
    const char *slot[4];
};

namespace bases {
constexpr BaseRule FourBases{{"production", "sit", "pre", "prexg"}};
constexpr BaseRule PrexgUsesPre{{"production", "sit", "pre", "pre"}};
constexpr BaseRule ProductionOnly{{"production", "production", "production", "production"}};
constexpr BaseRule OneBase{{"host", "host", "host", "host"}};
// A slot name shared by several environments means one setting for all of them: changing sitPre
// moves SIT and PRE together.
constexpr BaseRule SsoBases{{"production", "sitPre", "sitPre", "prexg"}};
constexpr BaseRule CollectorBases{{"production", "sitPrexg", "pre", "sitPrexg"}};
constexpr BaseRule SamplingBases{{"production", "sitPrexg", "samplingPre", "samplingPrexg"}};
constexpr BaseRule NonProductionShared{{"production", "nonProduction", "nonProduction", "nonProduction"}};
// Each of these slots needs a second setting with "Object" appended, such as presignedOtherObject,
// which build() reads for the Presigned kind.
constexpr BaseRule PresignedBases{{"presignedProduction", "presignedOther", "presignedOther", "presignedOther"}};
// Outer requests of sign-on links whose environments borrow another environment's server.
constexpr BaseRule ChooseTypeOuter{{"production", "sit", "sit", "sit"}};
constexpr BaseRule SendToOuter{{"production", "sit", "pre", "prexg"}};
constexpr BaseRule HonorOuter{{"production", "sit", "prexg", "prexg"}};
} // namespace bases

// Settings group of each service.
namespace service {
constexpr char Im[] = "im";
constexpr char Passport[] = "passport";
constexpr char Sso[] = "sso";
constexpr char WorkbenchAdmin[] = "workbenchAdmin";
constexpr char MonitorWeb[] = "monitorWeb";
constexpr char MonitorCollector[] = "monitorCollector";
constexpr char MobilePortal[] = "mobilePortal";
constexpr char MobilePortalAdmin[] = "mobilePortalAdmin";
constexpr char FaceRecognition[] = "faceRecognition";
constexpr char ImWeb[] = "imWeb";
constexpr char CalendarWeb[] = "calendarWeb";
constexpr char AdminWeb[] = "adminWeb";
constexpr char ImageCode[] = "imageCode";
constexpr char ObjectStorage[] = "objectStorage";
constexpr char DocWeb[] = "docWeb";
constexpr char OfficePortal[] = "officePortal";
constexpr char MobilePassport[] = "mobilePassport";
constexpr char ScreenShare[] = "screenShare";
constexpr char BaiduMap[] = "baiduMap";
constexpr char Amap[] = "amap";
constexpr char None[] = "";
} // namespace service

// Scheme patterns: the letter names the schemes in production, SIT, PRE and PREXG.
namespace pattern {
constexpr char A = 'A'; // https https http  https
constexpr char B = 'B'; // https http  http  http
constexpr char C = 'C'; // (setting, https) http http http
constexpr char D = 'D'; // https https https https
constexpr char E = 'E'; // https http  http  https
constexpr char F = 'F'; // https https http  http
// Matches no case in scheme(), which returns an empty string for it.
constexpr char None = '-';
} // namespace pattern

// Decides how build() fills a row. The first four kinds join scheme, host and path; Presigned adds
// an object from the settings; Link goes through buildLink(); Host is the bare setting; Text and
// the two port kinds take the literal from the path column; Empty leaves the texts empty.
enum class Kind { Url, UrlArg, Base, BaseArg, Presigned, Link, Host, Text, Port, Port64, Empty };

struct Row {
    ServerUrlId id;
    Kind kind;
    const char *service;
    const BaseRule *bases;
    char pattern;
    // The part after the host, or for Text, Port and Port64 the literal itself: one value for all
    // environments, or four separated by commas.
    const char *path;
    // Replaces path in SIT unless null; only the Url, UrlArg, Base and BaseArg kinds look at it.
    const char *sitPath;
};

// The rows have to stand in the order of the ServerUrlId values, because buildLink() finds its row
// with kRows[id].
const Row kRows[] = {
#define ENDPOINT(getter, kind, serviceName, baseRule, schemePattern, path, sitPath)                                    \
    {ServerUrlId_##getter, Kind::kind, service::serviceName, &bases::baseRule, pattern::schemePattern, path, sitPath},
#include "env/ServerUrlTable.inc"
#undef ENDPOINT
};
// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == ServerUrlIdCount, "one row per getter");

// An endpoint looked up by a string key instead of an id. It has no service column: build() takes
// the host from the "im" group for all of these rows.
struct KeyedRow {
    const char *key;
    char pattern;
    const char *path;
};

const KeyedRow kKeyedRows[] = {
#define KEYED_ENDPOINT(key, schemePattern, path) {key, pattern::schemePattern, path},
#include "env/ServerUrlKeyTable.inc"
#undef KEYED_ENDPOINT
};

QString settingText(const QVariant &value)
{
    // An unquoted ini value with commas comes back as a list: keep the text as written.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    // A value of blanks becomes empty here, and base() then treats it as missing.
    return value.toString().trimmed();
}

// "host:port" of a URL, the scheme's default port when none is written; empty without a host.
QString originKey(const QUrl &url)
{
    // Host and scheme are lowered so that two spellings of one server give the same key.
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return QString();
    const QString scheme = url.scheme().toLower();
    // A written port wins over the default. For a host named a, https gives a:443 and http gives
    // a:80; any other scheme without a port gives a:-1. The scheme itself is not part of the key.
    const int port = url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
    return host + QLatin1Char(':') + QString::number(port);
}

QSet<QString> &reportedSettings()
{
    // Only touched while the catalogue is built, under the once-only guard.
    static QSet<QString> reported;
    return reported;
}

} // namespace

const ServerUrlCatalogue &ServerUrlCatalogue::instance()
{
    // Threads that arrive during the first call wait until the catalogue is complete. The object
    // is never deleted, so the returned reference stays valid until the process ends. Nothing
    // called from the lambda may call instance() again, because call_once would wait for itself.
    static std::once_flag once;
    static ServerUrlCatalogue *catalogue = nullptr;
    std::call_once(once, [] {
        catalogue = new ServerUrlCatalogue;
        catalogue->loadSettings();
        catalogue->build();
    });
    return *catalogue;
}

ServerUrlCatalogue::ServerUrlCatalogue() = default;

QString ServerUrlCatalogue::userSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/FriendMgr/endpoints.ini");
}

// Maps each number outside 1 to 3 to production, so 7 and -1 both give 0. The result is always a
// valid index into the four-element tables.
int ServerUrlCatalogue::effectiveEnvironment(int environment)
{
    return environment >= 1 && environment <= 3 ? environment : 0;
}

// Encodes one nesting level of a link. Only the seven listed characters change; others, such as
// blanks or letters beyond ASCII, pass through as they are.
QString ServerUrlCatalogue::encodeLevel(const QString &text, bool lowerCaseHex)
{
    static const char upper[] = "0123456789ABCDEF";
    static const char lower[] = "0123456789abcdef";
    const char *digits = lowerCaseHex ? lower : upper;
    QString out;
    out.reserve(text.size() * 3 / 2);
    for (const QChar c : text) {
        switch (c.unicode()) {
        // The percent sign is in the list so that levels can be nested: "/" becomes "%2F" at the
        // first level and "%252F" at the second, and each decoding step takes off exactly one
        // level.
        case ':': case '/': case '?': case '=': case '&': case '#': case '%':
            out += QLatin1Char('%');
            // The two hexadecimal digits are the high and low half of the code: ":" is 0x3A, so 3
            // and A give "%3A", or "%3a" in lower case.
            out += QLatin1Char(digits[c.unicode() >> 4]);
            out += QLatin1Char(digits[c.unicode() & 0xF]);
            break;
        default:
            out += c;
        }
    }
    return out;
}

void ServerUrlCatalogue::loadSettings()
{
    // Has to come before the QSettings object below, whose file lies in this resource.
    initShippedEndpointSettings();

    QSettings shipped(QString::fromLatin1(kShippedSettings), QSettings::IniFormat);
    shipped.setIniCodec("UTF-8");
    const QStringList shippedKeys = shipped.allKeys();
    for (const QString &key : shippedKeys)
        m_settings.insert(key, settingText(shipped.value(key)));
    if (shipped.status() != QSettings::NoError || m_settings.isEmpty())
        LOG_ERROR << "ServerUrls: the shipped endpoint settings cannot be read";

    const QString userFile = userSettingsFile();
    if (QFileInfo::exists(userFile)) {
        QSettings user(userFile, QSettings::IniFormat);
        user.setIniCodec("UTF-8");
        const QStringList userKeys = user.allKeys();
        if (user.status() != QSettings::NoError)
            LOG_ERROR << "ServerUrls: the endpoint settings " << userFile << " cannot be read";
        for (const QString &key : userKeys) {
            // The shipped keys serve as the list of known settings, so a misspelt key in the user
            // file is reported and skipped instead of being stored where nothing reads it.
            if (!m_settings.contains(key)) {
                LOG_WARN << "ServerUrls: unknown endpoint setting " << key << " in " << userFile << " ignored";
                continue;
            }
            // Replaces the shipped value even when the new one is empty; base() then reports the
            // setting and its endpoints stay empty.
            m_settings.insert(key, settingText(user.value(key)));
        }
        LOG_INFO << "ServerUrls: endpoint settings of " << userFile << " applied";
    }

    // Read only now so that the user file can change it. The comparison is case-sensitive: "HTTPS"
    // is reported and replaced by "https".
    const QString schemeC = setting(QStringLiteral("schemes"), QStringLiteral("productionPatternC"));
    if (schemeC == QLatin1String("http") || schemeC == QLatin1String("https")) {
        m_productionPatternCScheme = schemeC;
    } else {
        LOG_ERROR << "ServerUrls: schemes/productionPatternC must be http or https, not \"" << schemeC
                  << "\"; https is used";
        m_productionPatternCScheme = QStringLiteral("https");
    }
}

QString ServerUrlCatalogue::setting(const QString &group, const QString &key) const
{
    return m_settings.value(group + QLatin1Char('/') + key);
}

// Returns the host or origin of a service for one slot, or an empty string when the setting is
// missing or empty. Callers have to test for that before they put an address together.
QString ServerUrlCatalogue::base(const char *group, const char *slot) const
{
    const QString name = QString::fromLatin1(group) + QLatin1Char('/') + QString::fromLatin1(slot);
    const QString value = m_settings.value(name);
    // Several rows and environments ask for the same setting; OneBase alone asks four times per
    // row. The set keeps this to one message per name.
    if (value.isEmpty() && !reportedSettings().contains(name)) {
        reportedSettings().insert(name);
        LOG_ERROR << "ServerUrls: no value for the endpoint setting " << name << "; its endpoints are empty";
    }
    return value;
}

QString ServerUrlCatalogue::scheme(char schemePattern, int environment) const
{
    static const QString https = QStringLiteral("https");
    static const QString http = QStringLiteral("http");
    switch (schemePattern) {
    case 'A': return environment == 2 ? http : https;
    case 'B': return environment == 0 ? https : http;
    // The one scheme that comes from the settings, so loadSettings() must have set it before
    // build() asks.
    case 'C': return environment == 0 ? m_productionPatternCScheme : http;
    case 'D': return https;
    case 'E': return environment == 0 || environment == 3 ? https : http;
    case 'F': return environment <= 1 ? https : http;
    default: return QString();
    }
}

// Builds a sign-on link from the inside out: the target page goes into the address of the next
// step, that one into the login address, and the result into the outer request. In most links each
// level is encoded as it is put into the next. Returns an empty string when a needed setting is
// missing.
QString ServerUrlCatalogue::buildLink(ServerUrlId id, int environment) const
{
    const Row &row = kRows[id];
    const int e = environment;
    QStringList parts; // every origin and host a link needs; one empty makes the link empty
    // Fetches a setting and also notes it in parts, so that complete() can see a gap. Values from
    // the signOn groups get no scheme added here, so the settings have to include it.
    auto origin = [&](const char *group, const char *slot) {
        const QString value = base(group, slot);
        parts << value;
        return value;
    };
    // The outer request follows the table row: its bases give the host, its pattern the scheme and
    // its path the rest.
    auto outer = [&]() {
        const QString host = origin(row.service, row.bases->slot[e]);
        return scheme(row.pattern, e) + QStringLiteral("://") + host + QString::fromLatin1(row.path);
    };
    auto enc = [](const QString &text) { return encodeLevel(text); };
    // The argument is put together before the check runs, so a host that outer() fetches on the
    // way is already in parts. A null string and an empty one compare equal, so both count as
    // missing.
    auto complete = [&](const QString &link) { return parts.contains(QString()) ? QString() : link; };

    // Slots for links in which each environment uses servers of its own.
    static const char *const own[4] = {"production", "sit", "pre", "prexg"};

    switch (id) {
    case ServerUrlId_getUrlPassportWorkbenchChooseTypeLink: {
        // SIT, PRE and PREXG all go through the SIT servers.
        const QString sso = origin("signOnSso", e == 0 ? "production" : "sitPre");
        const QString workbench = origin("signOnWorkbenchWeb", e == 0 ? "production" : "sit");
        const QString page = workbench + QStringLiteral("/pelto-work-pc/index.html#/chooseType");
        // Encoding turns the "#" of the page into "%23"; left as it is, it would start the
        // fragment of the outer address and cut off the rest. The page ends up encoded three
        // times: "/" is "%2F" here, "%252F" in login and "%25252F" in the final link.
        const QString auth = workbench + QStringLiteral("/auth?targetUrl=") + enc(page);
        const QString login = sso + QStringLiteral("/ids/login?oauth_provider=ImProvider&state=") + enc(auth);
        return complete(outer() + QStringLiteral("?client_id=wj_19&response_type=code&redirect_uri=") + enc(login));
    }
    case ServerUrlId_getUrlPassportDocWebSendToLink: {
        // The docWeb setting is used as a bare host, so the scheme is added here, unlike for
        // signOnDocWeb below. This branch does not use outer() or the bases of the row.
        if (e == 1) // SIT: the page itself, without sign-on
            return complete(scheme(row.pattern, e) + QStringLiteral("://") + origin(service::DocWeb, "sit")
                            + QStringLiteral("/#/im/sendto"));
        // Only 0, 2 and 3 get this far. PREXG signs on at its own server but shares the PRE
        // document web.
        const QString sso = origin("signOnSso", e == 0 ? "production" : e == 2 ? "sitPre" : "prexg");
        const QString doc = origin("signOnDocWeb", e == 0 ? "production" : "pre");
        const QString page = doc + QStringLiteral("/#/im/sendto?sessionId=");
        const QString auth = doc + QStringLiteral("/api/uedtool/auth?targetUrl=") + enc(page);
        const QString login = sso + QStringLiteral("/ids/login?oauth_provider=ImProvider&state=") + enc(auth);
        return complete(outer() + QStringLiteral("?client_id=wj_19&response_type=code&redirect_uri=") + enc(login));
    }
    case ServerUrlId_getUrlPassportCustomerServiceWebLink: {
        // The servers take this link with its levels unencoded.
        const QString passport = origin("signOnPassport", own[e]);
        const QString web = origin("signOnCustomerServiceWeb", own[e]);
        const QString page = web + QStringLiteral("/imcsp-web");
        const QString auth = web + QStringLiteral("/imcsp-web/auth?targetUrl=") + page;
        const QString login = passport + QStringLiteral("/ids/login?state=") + auth;
        return complete(outer() + QStringLiteral("?redirect_uri=") + login);
    }
    case ServerUrlId_getUrlPassportHonorWebLink: {
        // PRE goes through the PREXG servers.
        const char *slot = row.bases->slot[e];
        const QString passport = origin("signOnPassport", slot);
        const QString web = origin("signOnHonorWeb", slot);
        const QString page = web + QStringLiteral("/#/");
        const QString auth = web + QStringLiteral("/honor-web/auth?targetUrl=") + enc(page);
        const QString login = passport + QStringLiteral("/ids/login?state=") + enc(auth);
        return complete(outer() + QStringLiteral("?redirect_uri=") + enc(login));
    }
    case ServerUrlId_getUrlPassportAdminOrgMgmtLink:
    case ServerUrlId_getUrlPassportAdminLoginLink: {
        // PRE and PREXG embed the SIT (organisation page) or the PRE (login page) administration web.
        const bool orgPage = id == ServerUrlId_getUrlPassportAdminOrgMgmtLink;
        const char *slot = e == 0 ? "production" : e == 1 ? "sit" : orgPage ? "sit" : "pre";
        const QString web = origin("signOnAdminWeb", slot);
        const QString page = web + (orgPage ? QStringLiteral("/eadmin-web/vcard/getOrgMgmt.do")
                                            : QStringLiteral("/eadmin-web/login/login.do"));
        const QString auth = web + QStringLiteral("/eadmin-web/auth?targetUrl=") + enc(page);
        // loginTheme is added after the encoded part, so it belongs to the outer request and not
        // to the address in service.
        return complete(outer() + QStringLiteral("?service=") + enc(auth) + QStringLiteral("&loginTheme=eadmin-web"));
    }
    case ServerUrlId_getUrlPassportMailDraftLink: {
        // One level, lower-case hexadecimal digits; the caller's "%1" stays as it is.
        const QString mail = origin("signOnMailWeb", e == 3 ? "pre" : own[e]);
        // Not an address, but fetched through origin() so that a missing client id empties the
        // link as well.
        const QString clientId = origin("signOnMailWeb", "clientId");
        const QString level = mail
            + QStringLiteral("/zmmweb-mail/zelmarImCallBack.htm?oauth_provider=SsoProvider&targetUrl=") + mail
            + QStringLiteral("&imUserIds=");
        // The text is encoded in two pieces around "%1", because encodeLevel() would turn the
        // placeholder into "%251". The second piece begins "%26clientType%3d1", so no digit
        // follows directly after "%1".
        return complete(outer() + QStringLiteral("?client_id=") + clientId
                        + QStringLiteral("&response_type=code&redirect_uri=") + encodeLevel(level, true)
                        + QStringLiteral("%1") + encodeLevel(QStringLiteral("&clientType=1&draftType=IMDraft"), true));
    }
    case ServerUrlId_getUrlPassportMailLink: {
        const QString mail = origin("signOnMailWeb", e == 3 ? "pre" : own[e]);
        const QString clientId = origin("signOnMailWeb", "clientId");
        const QString page = mail + QStringLiteral("/zmmweb-mail/zelmarImCallBack.htm");
        const QString callback = mail + QStringLiteral("/zmmweb-mail/zelmarImCallBack.htm&targetUrl=") + enc(page);
        const QString level = mail
            + QStringLiteral("/zmmweb-mail/zelmarImCallBack.htm?oauth_provider=SsoProvider&clientType=1&state=")
            + enc(callback);
        return complete(outer() + QStringLiteral("?client_id=") + clientId
                        + QStringLiteral("&response_type=code&redirect_uri=") + enc(level));
    }
    case ServerUrlId_getUrlMobilePassportBindLink: {
        const QString passport = origin("signOnPassport", own[e]);
        const QString page = passport + QStringLiteral("/ids/bind/loginSuccess?rememberMe=true&sourceType=pc");
        const QString login = passport + QStringLiteral("/ids/login?oauth_provider=SopProvider&state=") + enc(page);
        // Takes the raw path of the client id row, without the comma split that build() does, so
        // that row has to hold a single value for all environments.
        return complete(outer() + QStringLiteral("?client_id=") + QString::fromLatin1(kRows[ServerUrlId_getOauthClientId].path)
                        + QStringLiteral("&response_type=code&redirect_uri=") + enc(login));
    }
    // A table row of kind Link needs a case of its own above; without one it is reported for each
    // environment and its text stays empty.
    default:
        LOG_ERROR << "ServerUrls: no sign-on link is built for the endpoint row " << static_cast<int>(id);
        return QString();
    }
}

// Fills m_texts by id and m_keyed by key, then derives m_origins from the finished texts, which is
// why the origins of the id rows are collected in a separate loop at the end.
void ServerUrlCatalogue::build()
{
    m_texts.resize(ServerUrlIdCount);
    for (const Row &row : kRows) {
        Texts &texts = m_texts[row.id];
        const QStringList literal = QString::fromLatin1(row.path).split(QLatin1Char(','));
        for (int e = 0; e < 4; ++e) {
            switch (row.kind) {
            case Kind::Url:
            case Kind::UrlArg:
            case Kind::Base:
            case Kind::BaseArg: {
                const QString host = base(row.service, row.bases->slot[e]);
                // SIT is environment 1; a null sitPath means that it uses the common path.
                const char *path = e == 1 && row.sitPath ? row.sitPath : row.path;
                // Without a host the text stays empty, so that no address made of only a scheme
                // and a path is handed out.
                if (!host.isEmpty())
                    texts[e] = scheme(row.pattern, e) + QStringLiteral("://") + host + QString::fromLatin1(path);
                break;
            }
            case Kind::Presigned: {
                // The signed object (name and query) is a credential: kept in the settings only.
                const QString host = base(row.service, row.bases->slot[e]);
                // The object key is the slot name plus "Object": presignedProduction leads to
                // presignedProductionObject. Both settings are needed, or the text stays empty.
                const QString object = setting(QString::fromLatin1(row.service),
                                               QString::fromLatin1(row.bases->slot[e]) + QStringLiteral("Object"));
                if (!host.isEmpty() && !object.isEmpty())
                    texts[e] = scheme(row.pattern, e) + QStringLiteral("://") + host + QString::fromLatin1(row.path)
                        + object;
                break;
            }
            case Kind::Link:
                texts[e] = buildLink(row.id, e);
                break;
            case Kind::Host:
                texts[e] = base(row.service, row.bases->slot[e]);
                break;
            case Kind::Text:
            case Kind::Port:
            case Kind::Port64:
                // Four parts mean one value per environment: "1,2,3,4" gives 3 in PRE. With any
                // other number of parts, the first serves all four. The split keeps empty parts,
                // so at(0) exists even for an empty path.
                texts[e] = literal.size() == 4 ? literal.at(e) : literal.at(0);
                break;
            case Kind::Empty:
                break;
            }
        }
    }

    for (const KeyedRow &row : kKeyedRows) {
        Texts texts;
        for (int e = 0; e < 4; ++e) {
            const QString host = base(service::Im, bases::FourBases.slot[e]);
            if (!host.isEmpty())
                texts[e] = scheme(row.pattern, e) + QStringLiteral("://") + host + QString::fromLatin1(row.path);
        }
        m_keyed.insert(QString::fromLatin1(row.key), texts);
        // The servers of the keyed endpoints count as service origins too, each only in its own
        // environment.
        for (int e = 0; e < 4; ++e)
            m_origins[e].insert(originKey(QUrl(texts[e])));
    }

    for (const Row &row : kRows) {
        // Only these kinds add origins; Presigned, Host, Text and the port kinds do not.
        const bool addressed = row.kind == Kind::Url || row.kind == Kind::UrlArg || row.kind == Kind::Base
            || row.kind == Kind::BaseArg || row.kind == Kind::Link;
        // Rows of the object storage service are left out whatever their kind, so they do not make
        // that server a service origin.
        if (!addressed || qstrcmp(row.service, service::ObjectStorage) == 0)
            continue;
        // For a sign-on link only the outer host counts, since the nested addresses are part of
        // its query. Tolerant parsing accepts the bare "%1" of the mail draft link, which strict
        // parsing would reject, leaving no host.
        for (int e = 0; e < 4; ++e)
            m_origins[e].insert(originKey(QUrl(m_texts[row.id][e], QUrl::TolerantMode)));
    }
    // Texts that stayed empty, and those without a host, have put an empty key into the sets.
    for (QSet<QString> &origins : m_origins)
        origins.remove(QString());
}

// Compares host and port exactly, within one environment. If a:443 was collected, https to host a
// matches, while port 8443 or host b.a does not. A URL without a host never matches.
bool ServerUrlCatalogue::isServiceOrigin(const QUrl &url, int environment) const
{
    const QString key = originKey(url);
    return !key.isEmpty() && m_origins[effectiveEnvironment(environment)].contains(key);
}

QString ServerUrlCatalogue::text(ServerUrlId id, int environment) const
{
    // An id outside the table gives an empty string, the same result as an endpoint whose settings
    // are missing.
    if (id < 0 || id >= ServerUrlIdCount)
        return QString();
    return m_texts.at(id)[effectiveEnvironment(environment)];
}

QString ServerUrlCatalogue::textByKey(const QString &key, int environment) const
{
    // Uses constFind() so that an unknown key gives an empty string and adds no entry to the
    // shared map.
    const auto it = m_keyed.constFind(key);
    if (it == m_keyed.constEnd())
        return QString();
    return (*it)[effectiveEnvironment(environment)];
}
