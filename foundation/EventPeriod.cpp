/*
 * Formats a local clock reading and a day count into an event's two texts.
 */
#include "foundation/EventPeriod.h"

#include "engine/core/Engine.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"

// With `days` 1, any time on 5 March gives an end of 7 March.
EventPeriod EventPeriod::From(const engine::DateTime& now, int days) {
    return {FormatDate(now, EventDefine::formatStartTime), FormatDate(now.Date().AddDays(days + 1), EventDefine::formatEndTime)};
}

EventPeriod EventPeriod::FromNow(int days) { return From(engine::Engine::Current().clock().LocalNow(), days); }
