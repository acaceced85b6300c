/*
 * Converts the stored end of the ad-free period to and from JSON under one key.
 */
#include "services/ads/NoAdsTimerData.h"

namespace tenfold {

void to_json(Json& json, const NoAdsTimerData& data) { json = Json{{"noAdsEndDateTime", data.noAdsEndDateTime}}; }

void from_json(const Json& json, NoAdsTimerData& data) { ReadMember(json, "noAdsEndDateTime", data.noAdsEndDateTime); }

}  // namespace tenfold
