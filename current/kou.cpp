// kou_of, kou_name, kou_sekki -- the seventy-two 候 (七十二候).
//
//   jdn      a JST day (Julian Day Number)
//   kou      a 候 0..71, 0 = 東風解凍
//   returns  the 候 the day lies in and whether it begins that day ({-1,
//            false} when the table holds no 5 deg event on or before the
//            day); the 候's UTF-8 name ("" out of range); the term it
//            belongs to, as sekki_of numbers them (-1 out of range)
//
// 候 k begins on the JST day that holds the instant at which the Sun's
// apparent longitude reaches 315 + 5 k deg (mod 360): 東風解凍 at 立春,
// every third one at a term, so that each term has three, the first
// beginning with it.  A day belongs to the latest 候 begun on or before it.
// The names are those of the 略本暦, which Japanese calendars print today.
// Three of their characters are not in Shift-JIS, 睍 (黄鶯睍睆, 1), 鱖
// (鱖魚群, 62) and 雊 (雉始雊, 68): the window, which draws Shift-JIS,
// shows the geta mark 〓 in their place, as type does for a character it
// lacks.
//
// Calls: last_sun_event_by (event_lookup.cpp).
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

kou_of_day kou_of(std::int32_t jdn) {
    const sun_event* e = last_sun_event_by(jdn, [](int lon) { return lon % 5 == 0; });
    if (e == nullptr) {
        return {};
    }
    return {(e->longitude - 315 + 360) % 360 / 5, e->at.jdn == jdn};
}

const char* kou_name(int kou) {
    static constexpr std::array<const char*, 72> kNames = {
        "東風解凍", "黄鶯睍睆", "魚上氷",   "土脉潤起", "霞始靆",   "草木萌動", "蟄虫啓戸",
        "桃始笑",   "菜虫化蝶", "雀始巣",   "桜始開",   "雷乃発声", "玄鳥至",   "鴻雁北",
        "虹始見",   "葭始生",   "霜止出苗", "牡丹華",   "蛙始鳴",   "蚯蚓出",   "竹笋生",
        "蚕起食桑", "紅花栄",   "麦秋至",   "蟷螂生",   "腐草為螢", "梅子黄",   "乃東枯",
        "菖蒲華",   "半夏生",   "温風至",   "蓮始開",   "鷹乃学習", "桐始結花", "土潤溽暑",
        "大雨時行", "涼風至",   "寒蝉鳴",   "蒙霧升降", "綿柎開",   "天地始粛", "禾乃登",
        "草露白",   "鶺鴒鳴",   "玄鳥去",   "雷乃収声", "蟄虫坏戸", "水始涸",   "鴻雁来",
        "菊花開",   "蟋蟀在戸", "霜始降",   "霎時施",   "楓蔦黄",   "山茶始開", "地始凍",
        "金盞香",   "虹蔵不見", "朔風払葉", "橘始黄",   "閉塞成冬", "熊蟄穴",   "鱖魚群",
        "乃東生",   "麋角解",   "雪下出麦", "芹乃栄",   "水泉動",   "雉始雊",   "款冬華",
        "水沢腹堅", "鶏始乳"};
    return kou >= 0 && kou < 72 ? kNames[static_cast<std::size_t>(kou)] : "";
}

int kou_sekki(int kou) {
    // 候 k lies in the term of 315 + 15 (k / 3) deg; terms are numbered by
    // longitude / 15 from 春分, so 立春 is 21.
    return kou >= 0 && kou < 72 ? (21 + kou / 3) % 24 : -1;
}

} // namespace zarimek::current
