/*
 * Decodes the three hex build settings at the first call and shares that one changeable object
 * from then on.
 */
#include "services/ServiceKeys.h"

#include "ServiceKeysHex.h"
#include "engine/core/HexText.h"

ServiceKeys& ServiceKeys::Current() {
    static ServiceKeys keys{engine::FromHex(PLIMBERRY_AD_MEDIATION_APP_KEY_HEX), engine::FromHex(PLIMBERRY_ATTRIBUTION_DEV_KEY_HEX),
                            engine::FromHex(PLIMBERRY_MAP_ANALYTICS_API_KEY_HEX)};
    return keys;
}
