/*
 * Turns the storage service's JSON answer into the fields of a transfer result. The nested "data"
 * object is read first, then the top level, and the two sets of fields stay separate even where
 * both carry a request id, access key id or callback address.
 */
#include "records/HttpResponseData.h"

#include "common/SafeJson.h"

HttpResponseData::HttpResponseData() = default;
HttpResponseData::HttpResponseData(const HttpResponseData &other) = default;
HttpResponseData &HttpResponseData::operator=(const HttpResponseData &other) = default;
HttpResponseData::~HttpResponseData() = default;

HttpResponseData HttpResponseData::parseUploadResult(const QString &answer)
{
    Json::Value root;
    SafeJson::parse(answer, root);

    // Without a "data" member the fields in this block keep the values they had before the call.
    const Json::Value &data = SafeJson::member(root, "data");
    if (!data.isNull()) {
        strNeedUpload = SafeJson::getText(data, "needUpload");
        strUploadUrl = SafeJson::getText(data, "uploadUrl");
        strUserId = SafeJson::getText(data, "userId");
        strFileId = SafeJson::getText(data, "fileId");
        strFolderId = SafeJson::getText(data, "folderId");
        strFileUrl = SafeJson::getText(data, "fileUrl");
        strDataUrl = SafeJson::getText(data, "url");
        strRange = SafeJson::getText(data, "range");
        strNeedUpload2 = SafeJson::getText(data, "needUpload");
        strUploadIp = SafeJson::getText(data, "uploadIp");
        strDataRequestId = SafeJson::getText(data, "requestId");
        strDataQelAccessKeyId = SafeJson::getText(data, "qelAccessKeyId");
        strDataCallbackUri = SafeJson::getText(data, "callbackUri");
        strBucketName = SafeJson::getText(data, "bucketName");
    }

    nCode = SafeJson::getInt(root, "code");
    // Not the same value as strDataRequestId, which comes from inside "data".
    strRequestId = SafeJson::getText(root, "requestId");
    strUrl = SafeJson::getText(root, "url");
    bXoss = SafeJson::getBool(root, "isXoss");
    // The authorization and date are taken only when isXoss is true; otherwise both fields stay as
    // they were.
    if (bXoss) {
        strAuthorization = SafeJson::getText(root, "authorization");
        strDate = SafeJson::getText(root, "date");
    }
    strQelAccessKeyId = SafeJson::getText(root, "qelAccessKeyId");
    // The key is all lower case here but "callbackUri" inside "data".
    strCallbackUri = SafeJson::getText(root, "callbackuri");
    return *this;
}
