/*
 * Builds, from fixed tables, the JSON text that describes each emoticon set. The macro at the end
 * defines one function per set; its first call runs buildJson twice over the set's rows, once with
 * simplified and once with traditional names, and keeps both strings in a function-local static.
 * Later calls only pick one of them through variantOf. Row order in a table is the order of the
 * entries in the JSON, and the MemberOrder passed for the set decides which members an entry has
 * and in what sequence. The text is assembled by hand, with appendJsonString quoting the names and
 * values.
 */
#include "common/EmoticonTables.h"

#include "env/LogLine.h"

#include <array>

namespace {

// One emoticon as pointers to string literals, which live as long as the program, so a row owns
// nothing and can be copied freely. The bytes are decoded with QString::fromUtf8, so the Chinese
// names must be UTF-8 in the compiled literals; in another execution character set they would come
// out garbled. The tables fill the fields by position, so a new field belongs at the end, or every
// row has to change.
struct EmoticonRow
{
    // Goes out exactly as typed, with case kept and no check for duplicates or for the leading /:
    // that convertStep in EmoCommon.cpp looks for before it converts anything.
    const char *shortcut;
    // A bare file name without a folder. It becomes the image member unchanged, and showImageOf
    // derives the showimage member from it, so a new row needs no second name but does imply a
    // .png with the same base name, for example 16_ku.png beside 16_ku.gif.
    const char *image;
    // The name in simplified Chinese; in the emoji set the code point.
    const char *explain;
    // The name in traditional Chinese; null where it is the same.
    const char *explainTraditional;
};

// The order of the members inside each entry, fixed per set.
enum class MemberOrder { ExplainFirst, ShowImageFirst, Emoji };

// The file numbers run from 0 to 139 in row order, but nothing in the code reads them; the
// position in the array alone places an entry. The first row, written with ExplainFirst, becomes
// {"explain":"微笑","image":"0_weixiao.gif","shortcut":"/:qwx","showimage":"0_weixiao.png"}. The
// null in its last field means that the traditional text shows 微笑 as well, while the /:qfadai row
// gives 发呆 in the one and 發呆 in the other.
const EmoticonRow kClassicRows[] = {
    {"/:qwx", "0_weixiao.gif", "微笑", nullptr},
    {"/:qpz", "1_piezui.gif", "撇嘴", nullptr},
    {"/:qse", "2_se.gif", "色", nullptr},
    {"/:qfadai", "3_fadai.gif", "发呆", "發呆"},
    {"/:qdy", "4_deyi.gif", "得意", nullptr},
    {"/:qliul", "5_liulei.gif", "流泪", "流淚"},
    {"/:qhaixiu", "6_haixiu.gif", "害羞", nullptr},
    {"/:qbz", "7_bizui.gif", "闭嘴", "閉嘴"},
    {"/:qshui", "8_shui.gif", "睡", nullptr},
    {"/:qdk", "9_daku.gif", "大哭", nullptr},
    {"/:qgang", "10_ganga.gif", "尴尬", "尷尬"},
    {"/:qfn", "11_fanu.gif", "发怒", "發怒"},
    {"/:qtp", "12_tiaopi.gif", "调皮", "調皮"},
    {"/:qzy", "13_ciya.gif", "呲牙", nullptr},
    {"/:qjingy", "14_jingya.gif", "惊讶", "驚訝"},
    {"/:qng", "15_nanguo.gif", "难过", "難過"},
    {"/:qku", "16_ku.gif", "酷", nullptr},
    {"/:qlh", "17_lenghan.gif", "冷汗", nullptr},
    {"/:qzk", "18_zhuakuang.gif", "抓狂", nullptr},
    {"/:qtu", "19_tu.gif", "吐", nullptr},
    {"/:qtx", "20_touxiao.gif", "偷笑", nullptr},
    {"/:qkeai", "21_keai.gif", "可爱", "可愛"},
    {"/:qby", "22_baiyan.gif", "白眼", nullptr},
    {"/:qam", "23_aoman.gif", "傲慢", nullptr},
    {"/:qjie", "24_jie.gif", "饥饿", "飢餓"},
    {"/:qtired", "25_kun.gif", "困", "睏"},
    {"/:qjk", "26_jingkong.gif", "惊恐", "驚恐"},
    {"/:qqlh", "27_liuhan.gif", "流汗", nullptr},
    {"/:qhx", "28_hanxiao.gif", "憨笑", nullptr},
    {"/:qdb", "29_dabing.gif", "大兵", nullptr},
    {"/:qfendou", "30_fendou.gif", "奋斗", "奮鬥"},
    {"/:qzhouma", "31_zhouma.gif", "咒骂", "咒罵"},
    {"/:qyw", "32_yiwen.gif", "疑问", "疑問"},
    {"/:qxu", "33_xu.gif", "嘘", "噓"},
    {"/:qyun", "34_yun.gif", "晕", "暈"},
    {"/:qzhm", "35_zhemo.gif", "折磨", nullptr},
    {"/:qsa", "36_shuai.gif", "衰", nullptr},
    {"/:qqkl", "37_kulou.gif", "骷髅", "骷髏"},
    {"/:qqda", "38_qiaoda.gif", "敲打", nullptr},
    {"/:qzj", "39_zaijian.gif", "再见", "再見"},
    {"/:qqcaih", "40_cahan.gif", "擦汗", nullptr},
    {"/:qkb", "41_koubi.gif", "抠鼻", "摳鼻"},
    {"/:qgzh", "42_guzhang.gif", "鼓掌", nullptr},
    {"/:qqdl", "43_qiudale.gif", "糗大了", nullptr},
    {"/:qqhx", "44_huaixiao.gif", "坏笑", "壞笑"},
    {"/:qzhh", "45_zuohengheng.gif", "左哼哼", nullptr},
    {"/:qyhh", "46_youhengheng.gif", "右哼哼", nullptr},
    {"/:qhq", "47_haqian.gif", "哈欠", nullptr},
    {"/:qbs", "48_bishi.gif", "鄙视", "鄙視"},
    {"/:qwq", "49_weiqu.gif", "委屈", nullptr},
    {"/:qkkl", "50_kuaikule.gif", "快哭了", nullptr},
    {"/:qyx", "51_yinxian.gif", "阴险", "陰險"},
    {"/:qqinq", "52_qinqin.gif", "亲亲", "親親"},
    {"/:qxxia", "53_xia.gif", "吓", "嚇"},
    {"/:qkln", "54_kelian.gif", "可怜", "可憐"},
    {"/:qqcd", "55_caidao.gif", "菜刀", nullptr},
    {"/:qxg", "56_xigua.gif", "西瓜", nullptr},
    {"/:qpj", "57_pijiu.gif", "啤酒", nullptr},
    {"/:qlq", "58_lanqiu.gif", "篮球", "籃球"},
    {"/:qpingp", "59_pingpang.gif", "乒乓", nullptr},
    {"/:qkf", "60_kafei.gif", "咖啡", nullptr},
    {"/:qfan", "61_fan.gif", "饭", "飯"},
    {"/:qzht", "62_zhutou.gif", "猪头", "豬頭"},
    {"/:qmg", "63_meigui.gif", "玫瑰", nullptr},
    {"/:qdx", "64_diaoxie.gif", "凋谢", "凋謝"},
    {"/:qshia", "65_shiai.gif", "示爱", "示愛"},
    {"/:qaix", "66_aixin.gif", "爱心", "愛心"},
    {"/:qxs", "67_xinsui.gif", "心碎", nullptr},
    {"/:qdg", "68_dangao.gif", "蛋糕", nullptr},
    {"/:qshd", "69_shandian.gif", "闪电", "閃電"},
    {"/:qzhd", "70_zhadan.gif", "炸弹", "炸彈"},
    {"/:qdao", "71_dao.gif", "刀", nullptr},
    {"/:qzq", "72_zuqiu.gif", "足球", nullptr},
    {"/:qpch", "73_piaochong.gif", "瓢虫", "瓢蟲"},
    {"/:qbianb", "74_bianbian.gif", "便便", nullptr},
    {"/:qyl", "75_yueliang.gif", "月亮", nullptr},
    {"/:qty", "76_taiyang.gif", "太阳", "太陽"},
    {"/:qlw", "77_liwu.gif", "礼物", "禮物"},
    {"/:qyb", "78_yongbao.gif", "拥抱", "擁抱"},
    {"/:qqiang", "79_qiang.gif", "强", "強"},
    {"/:qruo", "80_ruo.gif", "弱", nullptr},
    {"/:qwsh", "81_woshou.gif", "握手", nullptr},
    {"/:qshl", "82_shengli.gif", "胜利", "勝利"},
    {"/:qbq", "83_baoquan.gif", "抱拳", nullptr},
    {"/:qgy", "84_gouyin.gif", "勾引", nullptr},
    {"/:qqt", "85_quantou.gif", "拳头", "拳頭"},
    {"/:qqchj", "86_chajin.gif", "差劲", "差勁"},
    {"/:qan", "87_aini.gif", "爱你", "愛你"},
    {"/:qno", "88_no.gif", "NO", nullptr},
    {"/:qok", "89_ok.gif", "OK", nullptr},
    {"/:qaq", "90_aiqing.gif", "爱情", "愛情"},
    {"/:qfw", "91_feiwen.gif", "飞吻", "飛吻"},
    {"/:qtiaot", "92_tiaotiao.gif", "跳跳", nullptr},
    {"/:qfd", "93_fadou.gif", "发抖", "發抖"},
    {"/:qouhuo", "94_ouhuo.gif", "怄火", "慪火"},
    {"/:qzhq", "95_zhuanquan.gif", "转圈", "轉圈"},
    {"/:qkt", "96_ketou.gif", "磕头", "磕頭"},
    {"/:qht", "97_huitou.gif", "回头", "回頭"},
    {"/:qtsh", "98_tiaosheng.gif", "跳绳", "跳繩"},
    {"/:qhsh", "99_huishou.gif", "挥手", "揮手"},
    {"/:qjd", "100_jidong.gif", "激动", "激動"},
    {"/:qjw", "101_jiewu.gif", "街舞", nullptr},
    {"/:qxw", "102_xianwen.gif", "献吻", "獻吻"},
    {"/:qqztj", "103_zuotaiji.gif", "左太极", "左太極"},
    {"/:qqytj", "104_youtaiji.gif", "右太极", "右太極"},
    {"/:qshx", "105_shuangxi.gif", "双喜", "雙喜"},
    {"/:qbp", "106_bianpao.gif", "鞭炮", nullptr},
    {"/:qdl", "107_denglong.gif", "灯笼", "燈籠"},
    {"/:qfc", "108_facai.gif", "发财", "發財"},
    {"/:qkge", "109_kge.gif", "K歌", nullptr},
    {"/:qgwu", "110_gouwu.gif", "购物", "購物"},
    {"/:qyj", "111_youjian.gif", "邮件", "郵件"},
    {"/:qshuai", "112_shuai.gif", "帅", "帥"},
    {"/:qhec", "113_hecai.gif", "喝彩", nullptr},
    {"/:qqid", "114_qidao.gif", "祈祷", "祈禱"},
    {"/:qbaoj", "115_baojin.gif", "爆筋", nullptr},
    {"/:qbangbt", "116_bangbangtang.gif", "棒棒糖", nullptr},
    {"/:qhen", "117_henai.gif", "喝奶", nullptr},
    {"/:qxiam", "118_xiamian.gif", "下面", "下麵"},
    {"/:qxiangj", "119_xiangjiao.gif", "香蕉", nullptr},
    {"/:qfeij", "120_feiji.gif", "飞机", "飛機"},
    {"/:qqic", "121_kaiche.gif", "开车", "開車"},
    {"/:qgaotzzt", "122_gaotiezuochetou.gif", "高铁左车头", "高鐵左車頭"},
    {"/:qqchex", "123_chexiang.gif", "车厢", "車廂"},
    {"/:qtaotyct", "124_gaotieyouchetou.gif", "高铁右车头", "高鐵右車頭"},
    {"/:quoy", "125_duoyun.gif", "多云", "多雲"},
    {"/:qxiay", "126_xiayu.gif", "下雨", nullptr},
    {"/:qqchaop", "127_chaopiao.gif", "钞票", "鈔票"},
    {"/:qxiongm", "128_xiongmao.gif", "熊猫", "熊貓"},
    {"/:qdengp", "129_dengpao.gif", "灯泡", "燈泡"},
    {"/:qfengc", "130_fengche.gif", "风车", "風車"},
    {"/:qnaoz", "131_naozhong.gif", "闹钟", "鬧鐘"},
    {"/:qdas", "132_dasan.gif", "打伞", "打傘"},
    {"/:qqcaiq", "133_caiqiu.gif", "彩球", nullptr},
    {"/:qzuanj", "134_zuanjie.gif", "钻戒", "鑽戒"},
    {"/:qqshaf", "135_shafa.gif", "沙发", "沙發"},
    {"/:qzhij", "136_zhijin.gif", "纸巾", "紙巾"},
    {"/:qyao", "137_yao.gif", "药", "藥"},
    {"/:qshouq", "138_shouqiang.gif", "手枪", "手槍"},
    {"/:qingw", "139_qingwa.gif", "青蛙", nullptr},
};

// The rows do not follow the file numbers: b009, b010 and b017 stand after b024, and b001 after
// those, so sorting the table would reorder the JSON. Names need not be unique: 奸笑 belongs to both
// /:jx and /:jianxiao, so a name cannot serve as a key. The images are .webp files, so showimage
// differs from image in the extension, as in zmim_small_a001_smile.png. Unless a size is given,
// sizeAttribute in EmoCommon.cpp allots 24 or 40 px to images whose URL contains
// /Resources/Emotion/zmim_.
const EmoticonRow kSmallRows[] = {
    {"/:wx", "zmim_small_a001_smile.webp", "微笑", nullptr},
    {"/:dx", "zmim_small_a002_laughter.webp", "大笑", nullptr},
    {"/:am", "zmim_small_a003_arrogant.webp", "傲慢", nullptr},
    {"/:yun", "zmim_small_a004_dizzy.webp", "晕", "暈"},
    {"/:lh", "zmim_small_a005_coldsweat.webp", "冷汗", nullptr},
    {"/:bin", "zmim_small_a006_frozen.webp", "冰冻", "冰凍"},
    {"/:can", "zmim_small_a007_miserable.webp", "惨", "慘"},
    {"/:ka", "zmim_small_a008_stuck.webp", "卡住", nullptr},
    {"/:gd", "zmim_small_a009_touched.webp", "感动", "感動"},
    {"/:yx", "zmim_small_a010_sinister.webp", "阴险", "陰險"},
    {"/:tx", "zmim_small_a011_snicker.webp", "偷笑", nullptr},
    {"/:criy", "zmim_small_a012_sob.webp", "哭泣", nullptr},
    {"/:kl", "zmim_small_a013_skull.webp", "骷髅", "骷髏"},
    {"/:ss", "zmim_small_a014_shiver.webp", "瑟瑟", nullptr},
    {"/:dj", "zmim_small_a015_shout.webp", "大叫", nullptr},
    {"/:fd", "zmim_small_a016_daze.webp", "发呆", "發呆"},
    {"/:ll", "zmim_small_a017_weep.webp", "流泪", "流淚"},
    {"/:sj", "zmim_small_a018_sleep.webp", "睡觉", "睡覺"},
    {"/:hx", "zmim_small_a019_simper.webp", "憨笑", nullptr},
    {"/:jk", "zmim_small_a020_terror.webp", "惊恐", "驚恐"},
    {"/:se", "zmim_small_a021_lust.webp", "色", nullptr},
    {"/:kbz", "zmim_small_a022_shutup.webp", "快闭嘴", "快閉嘴"},
    {"/:ck", "zmim_small_a023_peek.webp", "偷看", nullptr},
    {"/:ku", "zmim_small_a024_cry.webp", "哭", nullptr},
    {"/:zf", "zmim_small_a025_bless.webp", "祝福", nullptr},
    {"/:wq", "zmim_small_a026_wronged.webp", "委屈", nullptr},
    {"/:wen", "zmim_small_a027_kiss.webp", "吻", nullptr},
    {"/:jx", "zmim_small_a028_smirk.webp", "奸笑", nullptr},
    {"/:bn", "zmim_small_a029_impatient.webp", "不耐烦", "不耐煩"},
    {"/:qc", "zmim_small_a030_treat.webp", "请吃", "請吃"},
    {"/:nl", "zmim_small_a031_strive.webp", "努力", nullptr},
    {"/:pz", "zmim_small_a032_pout.webp", "撇嘴", nullptr},
    {"/:jao", "zmim_small_a033_proud.webp", "骄傲", "驕傲"},
    {"/:tu", "zmim_small_a034_vomit.webp", "吐", nullptr},
    {"/:tp", "zmim_small_a035_naughty.webp", "调皮", "調皮"},
    {"/:cj", "zmim_small_a036_surprised.webp", "吃惊", "吃驚"},
    {"/:yw", "zmim_small_a037_doubt.webp", "疑问", "疑問"},
    {"/:bs", "zmim_small_a038_despise.webp", "鄙视", "鄙視"},
    {"/:sb", "zmim_small_a039_clown.webp", "耍宝", "耍寶"},
    {"/:jiong", "zmim_small_a040_awkward.webp", "囧", nullptr},
    {"/:bz", "zmim_small_a041_hush.webp", "闭嘴", "閉嘴"},
    {"/:tired", "zmim_small_a042_sleepy.webp", "困", "睏"},
    {"/:beis", "zmim_small_a043_sorrow.webp", "悲伤", "悲傷"},
    {"/:cahan", "zmim_small_b011_wipesweat.webp", "擦汗", nullptr},
    {"/:daku", "zmim_small_b012_bawl.webp", "大哭", nullptr},
    {"/:dengyan", "zmim_small_b013_stare.webp", "瞪眼", nullptr},
    {"/:guzhang", "zmim_small_b014_applause.webp", "鼓掌", nullptr},
    {"/:jianxiao", "zmim_small_b015_sneer.webp", "奸笑", nullptr},
    {"/:jingya", "zmim_small_b016_amazed.webp", "惊讶", "驚訝"},
    {"/:wuzuixiao", "zmim_small_b018_giggle.webp", "捂嘴笑", "摀嘴笑"},
    {"/:spittingblood", "zmim_small_b019_blood.webp", "吐血", nullptr},
    {"/:wuyu", "zmim_small_b020_speechless.webp", "无语", "無語"},
    {"/:wulianku", "zmim_small_b021_facepalm.webp", "捂脸哭", "摀臉哭"},
    {"/:wulianliulei", "zmim_small_b022_tearful.webp", "捂脸流泪", "摀臉流淚"},
    {"/:xiaoku", "zmim_small_b023_laughcry.webp", "笑哭", nullptr},
    {"/:ziya", "zmim_small_b024_grin.webp", "龇牙", "齜牙"},
    {"/:aixin", "zmim_small_b009_heart.webp", "爱心", "愛心"},
    {"/:baoquan", "zmim_small_b010_salute.webp", "抱拳", nullptr},
    {"/:qidao", "zmim_small_b017_pray.webp", "祈祷", "祈禱"},
    {"/:bang", "zmim_small_b001_great.webp", "棒", nullptr},
    {"/:cha", "zmim_small_b002_bad.webp", "差", nullptr},
    {"/:ok", "zmim_small_b003_ok.webp", "OK", nullptr},
    {"/:gy", "zmim_small_b004_beckon.webp", "勾引", nullptr},
    {"/:no", "zmim_small_b005_no.webp", "NO", nullptr},
    {"/:ws", "zmim_small_b006_handshake.webp", "握手", nullptr},
    {"/:sl", "zmim_small_b007_victory.webp", "胜利", "勝利"},
    {"/:gb", "zmim_small_b008_cheers.webp", "干杯", "乾杯"},
    {"/:xin", "zmim_small_c001_love.webp", "心", nullptr},
    {"/:xs", "zmim_small_c002_heartbreak.webp", "心碎", nullptr},
    {"/:ty", "zmim_small_c003_sun.webp", "太阳", "太陽"},
    {"/:dg", "zmim_small_c004_cake.webp", "蛋糕", nullptr},
    {"/:zt", "zmim_small_c005_pighead.webp", "猪头", "豬頭"},
    {"/:kf", "zmim_small_c006_coffee.webp", "咖啡", nullptr},
    {"/:zd", "zmim_small_c007_bomb.webp", "炸弹", "炸彈"},
    {"/:db", "zmim_small_c008_poop.webp", "大便", nullptr},
    {"/:xh", "zmim_small_c009_flower.webp", "鲜花", "鮮花"},
    {"/:kw", "zmim_small_c010_wither.webp", "枯萎", nullptr},
    {"/:dao", "zmim_small_c011_knife.webp", "刀", nullptr},
    {"/:fan", "zmim_small_c012_rice.webp", "饭", "飯"},
    {"/:ww", "zmim_small_c013_dog.webp", "汪汪", nullptr},
    {"/:pj", "zmim_small_c014_beer.webp", "啤酒", nullptr},
    {"/:wy", "zmim_small_C015_watch.webp", "围观", "圍觀"},
    {"/:lw", "zmim_small_C016_gift.webp", "礼物", "禮物"},
};

// The traditional column cannot be computed from the simplified one character by character: 无语 is
// 無言 in this set but 無語 in kSmallRows, and 困了 stays as it is here while 困 becomes 睏 there. A new
// row therefore needs its own traditional name wherever that differs, since null repeats the
// simplified one.
const EmoticonRow kLzRows[] = {
    {"/:lzwasai", "1woow.gif", "哇塞", nullptr},
    {"/:lzmemeda", "2kiss.gif", "么么哒", "麼麼噠"},
    {"/:lzshy", "3shy.gif", "害羞", nullptr},
    {"/:lzbye", "4bye.gif", "再见", "再見"},
    {"/:lzperfect", "5perfect.gif", "完美", nullptr},
    {"/:lzshock", "6amazed.gif", "震惊", "震驚"},
    {"/:lzheng", "7hum.gif", "哼", nullptr},
    {"/:lzanger", "8anger.gif", "生气", "生氣"},
    {"/:lzcry", "9cry.gif", "大哭", nullptr},
    {"/:lzjianxiao", "10cunning.gif", "奸笑", nullptr},
    {"/:lzxinsai", "11dull.gif", "心塞", nullptr},
    {"/:lzdrunk", "12faint.gif", "醉了", nullptr},
    {"/:lztakepill", "13pill.gif", "吃药", "吃藥"},
    {"/:lztired", "14sigh.gif", "好累", nullptr},
    {"/:lzsleepy", "15sleepy.gif", "困了", nullptr},
    {"/:lzspeechless", "16speechless.gif", "无语", "無言"},
    {"/:lzhotsong", "17sing.gif", "嗨歌", nullptr},
    {"/:lzpitiful", "18wronged.gif", "可怜", "可憐"},
    {"/:lzkanwo", "19drum.gif", "看我", nullptr},
    {"/:lzhehe", "20hehe.gif", "呵呵", nullptr},
    {"/:lzdanding", "21hotstrip.gif", "淡定", nullptr},
    {"/:lzill", "22illness.gif", "生病", nullptr},
    {"/:lzheartbeat", "23love.gif", "心动", "心動"},
    {"/:lzcaimi", "24money.gif", "财迷", "財迷"},
    {"/:lzbeiguo", "25bowl.gif", "背锅", "背鍋"},
    {"/:lzfish", "26fish.gif", "咸鱼", "鹹魚"},
    {"/:lzquick", "27quick.gif", "赶快", "趕快"},
};

// The third field holds the code point in hexadecimal, and buildJson writes it as shortcode
// instead of explain. No row has a traditional name, so the two texts built for this set are
// identical and variant 2 reads the same as variant 0. The first row becomes
// {"showimage":"Angry-Face.png","image":"Angry-Face.png","shortcode":"1F620","shortcut":"/:ej1f620:"}.
// Hexadecimal letters occur in both cases in this table and are not normalised, so code that
// matches a shortcode against a number should parse it or ignore case.
const EmoticonRow kEmojiRows[] = {
    {"/:ej1f620:", "Angry-Face.png", "1F620", nullptr},
    {"/:ej1f47f:", "Imp.png", "1F47F", nullptr},
    {"/:ej1F627:", "Anguished-Face.png", "1F627", nullptr},
    {"/:ej1f630:", "Face-With-Open-Mouth-And-Cold-Sweat.png", "1F630", nullptr},
    {"/:ej1f632:", "Astonished-Face.png", "1F632", nullptr},
    {"/:ej1f601:", "Grinning-Face-With-Smiling-Eyes.png", "1F601", nullptr},
    {"/:ej1f921:", "Clown-Face.png", "1F921", nullptr},
    {"/:ej1f616:", "Confounded-Face.png", "1F616", nullptr},
    {"/:ej1f615:", "Confused-Face.png", "1F615", nullptr},
    {"/:ej1f920:", "Face-With-Cowboy-Hat.png", "1F920", nullptr},
    {"/:ej1f622:", "Crying-Face.png", "1F622", nullptr},
    {"/:ej1f61e:", "Disappointed-Face.png", "1F61E", nullptr},
    {"/:ej1f635:", "Dizzy-Face.png", "1F635", nullptr},
    {"/:ej1f613:", "Face-With-Cold-Sweat.png", "1F613", nullptr},
    {"/:ej1f924:", "Drooling-Face.png", "1F924", nullptr},
    {"/:ej1f611:", "Expressionless-Face.png", "1F611", nullptr},
    {"/:ej1f618:", "Face-Throwing-A-Kiss.png", "1F618", nullptr},
    {"/:ej1f60b:", "Face-Savouring-Delicious-Food.png", "1F60B", nullptr},
    {"/:ej1f631:", "Face-Screaming-In-Fear.png", "1F631", nullptr},
    {"/:ej1f915:", "Face-With-Head-Bandage.png", "1F915", nullptr},
    {"/:ej1f637:", "Face-With-Medical-Mask.png", "1F637", nullptr},
    {"/:ej1f62e:", "Face-With-Open-Mouth.png", "1F62E", nullptr},
    {"/:ej1f636:", "Face-Without-Mouth.png", "1F636", nullptr},
    {"/:ej1f644:", "Face-With-Rolling-Eyes.png", "1F644", nullptr},
    {"/:ej1f624:", "Face-With-Look-Of-Triumph.png", "1F624", nullptr},
    {"/:ej1f602:", "Face-With-Tears-Of-Joy.png", "1F602", nullptr},
    {"/:ej1f912:", "Face-With-Thermometer.png", "1F912", nullptr},
    {"/:ej1f61b:", "Face-With-Stuck-Out-Tongue.png", "1F61B", nullptr},
    {"/:ej1f628:", "Fearful-Face.png", "1F628", nullptr},
    {"/:ej1f633:", "Flushed-Face.png", "1F633", nullptr},
    {"/:ej2639:", "White-Frowning-Face.png", "2639", nullptr},
    {"/:ej1f626:", "Frowning-Face-With-Open-Mouth.png", "1F626", nullptr},
    {"/:ej1f62c:", "Grimacing-Face.png", "1F62C", nullptr},
    {"/:ej1f600:", "Grinning-Face.png", "1F600", nullptr},
    {"/:ej1f603:", "Smiling-Face-With-Open-Mouth.png", "1F603", nullptr},
    {"/:ej1f604:", "Smiling-Face-With-Open-Mouth-And-Smiling-Eyes.png", "1F604", nullptr},
    {"/:ej1f605:", "Smiling-Face-With-Open-Mouth-And-Cold-Sweat.png", "1F605", nullptr},
    {"/:ej1f606:", "Smiling-Face-With-Open-Mouth-And-Tightly-Closed-Eyes.png", "1F606", nullptr},
    {"/:ej1f917:", "Hugging-Face.png", "1F917", nullptr},
    {"/:ej1f62f:", "Hushed-Face.png", "1F62F", nullptr},
    {"/:ej1f617:", "Kissing-Face.png", "1F617", nullptr},
    {"/:ej1f61a:", "Kissing-Face-With-Closed-Eyes.png", "1F61A", nullptr},
    {"/:ej1f619:", "Kissing-Face-With-Smiling-Eyes.png", "1F619", nullptr},
    {"/:ej1f62d:", "Loudly-Crying-Face.png", "1F62D", nullptr},
    {"/:ej1f925:", "Lying-Face.png", "1F925", nullptr},
    {"/:ej1f911:", "Money-Mouth-Face.png", "1F911", nullptr},
    {"/:ej1f922:", "Nauseated-Face.png", "1F922", nullptr},
    {"/:ej1f913:", "Nerd-Face.png", "1F913", nullptr},
    {"/:ej1f610:", "Neutral-Face.png", "1F610", nullptr},
    {"/:ej1f614:", "Pensive-Face.png", "1F614", nullptr},
    {"/:ej1f623:", "Persevering-Face.png", "1F623", nullptr},
    {"/:ej1f621:", "Pouting-Face.png", "1F621", nullptr},
    {"/:ej1f60c:", "Relieved-Face.png", "1F60C", nullptr},
    {"/:ej1f923:", "Rolling-On-The-Floor-Laughing.png", "1F923", nullptr},
    {"/:ej1f625:", "Disappointed-But-Relieved-Face.png", "1F625", nullptr},
    {"/:ej1f634:", "Sleeping-Face.png", "1F634", nullptr},
    {"/:ej1f62a:", "Sleepy-Face.png", "1F62A", nullptr},
    {"/:ej1f641:", "Slightly-Frowning-Face.png", "1F641", nullptr},
    {"/:ej1f642:", "Slightly-Smiling-Face.png", "1F642", nullptr},
    {"/:ej263a:", "White-Smiling-Face.png", "263A", nullptr},
    {"/:ej1f607:", "Smiling-Face-With-Halo.png", "1F607", nullptr},
    {"/:ej1f60d:", "Smiling-Face-With-Heart-Shaped-Eyes.png", "1F60D", nullptr},
    {"/:ej1f608:", "Smiling-Face-With-Horns.png", "1F608", nullptr},
    {"/:ej1f60a:", "Smiling-Face-With-Smiling-Eyes.png", "1F60A", nullptr},
    {"/:ej1f60e:", "Smiling-Face-With-Sunglasses.png", "1F60E", nullptr},
    {"/:ej1f60f:", "Smirking-Face.png", "1F60F", nullptr},
    {"/:ej1f927:", "Sneezing-Face.png", "1F927", nullptr},
    {"/:ej1f61d:", "Face-With-Stuck-Out-Tongue-And-Tightly-Closed-Eyes.png", "1F61D", nullptr},
    {"/:ej1f914:", "Thinking-Face.png", "1F914", nullptr},
    {"/:ej1f62b:", "Tired-Face.png", "1F62B", nullptr},
    {"/:ej1f612:", "Unamused-Face.png", "1F612", nullptr},
    {"/:ej1f643:", "Upside-Down-Face.png", "1F643", nullptr},
    {"/:ej1f629:", "Weary-Face.png", "1F629", nullptr},
    {"/:ej1f609:", "Winking-Face.png", "1F609", nullptr},
    {"/:ej1f61c:", "Face-With-Stuck-Out-Tongue-And-Winking-Eye.png", "1F61C", nullptr},
    {"/:ej1f61f:", "Worried-Face.png", "1F61F", nullptr},
    {"/:ej1f910:", "Zipper-Mouth-Face.png", "1F910", nullptr},
    {"/:ej1f4aa:", "Flexed-Biceps.png", "1F4AA", nullptr},
    {"/:ej1f47b:", "Ghost.png", "1F47B", nullptr},
    {"/:ej1f44c:", "Ok-Hand-Sign.png", "1F44C", nullptr},
    {"/:ej1f389:", "Party-Popper.png", "1F389", nullptr},
    {"/:ej1f64f", "Person-With-Folded-Hands.png", "1F64F", nullptr},
    {"/:ej1f381:", "Wrapped-Present.png", "1F381", nullptr},
    {"/:ej1f44d:", "Thumbs-Up-Sign.png", "1F44d", nullptr},
};

// Some names consist of digits, such as 88 and 66666. They still come out as JSON strings, because
// appendMember quotes each value and never writes a number. The leading zeros in the file names,
// as in 01xszjd_hongbao.gif, are part of the name and are kept.
const EmoticonRow kSzRows[] = {
    {"/:szhongbao", "01xszjd_hongbao.gif", "发红包", "發紅包"},
    {"/:szbixin", "02xszjd_bixin.gif", "比心", nullptr},
    {"/:szhaha", "03xszjd_haha.gif", "哈哈哈", nullptr},
    {"/:szjiaban", "04xszjd_jiaban.gif", "加班", nullptr},
    {"/:szzhuanqian", "05xszjd_zhuanqian.gif", "努力赚钱", "努力賺錢"},
    {"/:szkuaidi", "06xszjd_kuaidi.gif", "快递来了", "快遞來了"},
    {"/:szguaiwo", "07xszjd_guaiwo.gif", "怪我咯", nullptr},
    {"/:szliuzou", "08xszjd_liuzou.gif", "偷偷溜走", nullptr},
    {"/:szchufa", "09xszjd_chufa.gif", "出发", "出發"},
    {"/:szguangjie", "10xszjd_guangjie.gif", "逛街去", nullptr},
    {"/:szwao", "11xszjd_wao.gif", "哇哦", nullptr},
    {"/:szzhuangsha", "12xszjd_zhuangsha.gif", "装傻", nullptr},
    {"/:sz88", "13xszjd_88.gif", "88", nullptr},
    {"/:szshuijiao", "14xszjd_shuijiao.gif", "狮子睡觉", "獅子睡覺"},
    {"/:szyun", "15xszjd_yun.gif", "狮子晕", "獅子暈"},
    {"/:sz66666", "16xszjd_66666.gif", "66666", nullptr},
};

// An image name cannot be worked out from its shortcut: /:zmsmile goes with 1zmsmile.gif, but
// /:zmok with 35OK.gif and /:zmyeah with 36Yeah.gif. Both columns must therefore be kept in step
// by hand when a row is added or a file is renamed.
const EmoticonRow kZmRows[] = {
    {"/:zmsmile", "1zmsmile.gif", "微笑示好", nullptr},
    {"/:zmgrin", "2zmgrin.gif", "咧嘴笑", nullptr},
    {"/:zmcome", "3zmcome.gif", "快来", "快來"},
    {"/:zmtitter", "4zmtitter.gif", "偷笑", nullptr},
    {"/:zmapplaud", "5zmapplaud.gif", "鼓掌", nullptr},
    {"/:zmshy", "6zmshy.gif", "害羞", nullptr},
    {"/:zmdig", "7zmdig.gif", "挖鼻", nullptr},
    {"/:zmnice", "8zmnice.gif", "真棒", nullptr},
    {"/:zmrun", "9zmrun.gif", "奔跑", nullptr},
    {"/:zmcall", "10zmcall.gif", "打电话", "打電話"},
    {"/:zmmua", "11zmmua.gif", "么么", "麼麼"},
    {"/:zmtongue", "12zmtongue.gif", "吐舌头", "吐舌頭"},
    {"/:zmwuyu", "13zmwuyu.gif", "无语", "無語"},
    {"/:zmkiss", "14zmkiss.gif", "亲亲", "親親"},
    {"/:zmbut", "15zmbut.gif", "可是", nullptr},
    {"/:zmhan", "16zmhan.gif", "汗", nullptr},
    {"/:zmcry", "17zmcry.gif", "哭泣", nullptr},
    {"/:zmheng", "18zmheng.gif", "哼", nullptr},
    {"/:zmlookd", "19zmlookd.gif", "鄙视", "鄙視"},
    {"/:zmanger", "20zmanger.gif", "生气", "生氣"},
    {"/:zmshock", "21zmshock.gif", "震惊", "震驚"},
    {"/:zmroar", "22zmroar.gif", "咆哮", nullptr},
    {"/:zmsad", "23zmsad.gif", "难过", "難過"},
    {"/:zmsleep", "24zmsleep.gif", "睡觉", "睡覺"},
    {"/:zmfoodie", "25zmfoodie.gif", "吃货", "吃貨"},
    {"/:zmpeek", "26zmpeek.gif", "偷看", nullptr},
    {"/:zmricher", "27zmricher.gif", "土豪", nullptr},
    {"/:zmlionfc", "28zmlionfc.gif", "狮子发财", "獅子發財"},
    {"/:zmmorning", "29zmmorning.gif", "早安", nullptr},
    {"/:zmbome", "30zmbome.gif", "炸弹", "炸彈"},
    {"/:zmeat", "31zmeat.gif", "吃饭", "吃飯"},
    {"/:zmmoney", "32zmmoney.gif", "赚钱", "賺錢"},
    {"/:zmpassby", "33zmpassby.gif", "路过", "路過"},
    {"/:zmgift", "34zmgift.gif", "礼物", "禮物"},
    {"/:zmok", "35OK.gif", "好的", nullptr},
    {"/:zmyeah", "36Yeah.gif", "耶", nullptr},
    {"/:zmbye", "37zmbye.gif", "再见", "再見"},
    {"/:zmshare", "38zmshare.gif", "分享", nullptr},
    {"/:zmstrong", "39zmstrong.gif", "厉害", "厲害"},
    {"/:zmheart", "40zmheart.gif", "爱心", "愛心"},
    {"/:zmbreak", "41zmbreak.gif", "心碎", nullptr},
    {"/:zmrose", "42zmrose.gif", "玫瑰", nullptr},
    {"/:zmfade", "43zmfade.gif", "枯萎", nullptr},
};

// These file names carry no numbers, and the rows stand in alphabetical order of the shortcuts,
// which the code neither needs nor checks. The set uses ShowImageFirst, so its first row becomes
// {"showimage":"sgln_aini.png","image":"sgln_aini.gif","shortcut":"/:sglnaini","explain":"爱你"}. In
// the traditional text only the last member of that entry changes, to 愛你.
const EmoticonRow kSglnRows[] = {
    {"/:sglnaini", "sgln_aini.gif", "爱你", "愛你"},
    {"/:sglnbang", "sgln_bang.gif", "很棒", nullptr},
    {"/:sglnbeiwo", "sgln_beiwo.gif", "被窝", "被窩"},
    {"/:sglnbixin", "sgln_bixin.gif", "比心", nullptr},
    {"/:sglnbudaiwo", "sgln_budaiwo.gif", "不带我", "不帶我"},
    {"/:sglnchouju", "sgln_chouju.gif", "丑拒", "醜拒"},
    {"/:sglndacall", "sgln_dacall.gif", "打call", nullptr},
    {"/:sglnfangjia", "sgln_fangjia.gif", "放假", nullptr},
    {"/:sglnfeiqi", "sgln_feiqi.gif", "飞起", "飛起"},
    {"/:sglnguaiwo", "sgln_guaiwo.gif", "怪我", nullptr},
    {"/:sglnheng", "sgln_heng.gif", "哼哼哼", nullptr},
    {"/:sglnhongbao", "sgln_hongbao.gif", "红包", "紅包"},
    {"/:sglnjiaduqi", "sgln_jiaduqi.gif", "夹肚脐", "夾肚臍"},
    {"/:sglnjiayou", "sgln_jiayou.gif", "加油", nullptr},
    {"/:sglnkeai", "sgln_keai.gif", "可爱", "可愛"},
    {"/:sglnlaopangxie", "sgln_laopangxie.gif", "捞螃蟹", "撈螃蟹"},
    {"/:sglnlue", "sgln_lue.gif", "略", nullptr},
    {"/:sglnmai", "sgln_mai.gif", "买", "買"},
    {"/:sglnqisi", "sgln_qisi.gif", "气死", "氣死"},
    {"/:sglnsahua", "sgln_sahua.gif", "撒花", nullptr},
    {"/:sglnshuaipangxie", "sgln_shuaipangxie.gif", "双螃蟹", "雙螃蟹"},
    {"/:sglnshuang11", "sgln_shuang11.gif", "双11", "雙11"},
    {"/:sglntaoyan", "sgln_taoyan.gif", "讨厌", "討厭"},
    {"/:sglntianna", "sgln_tianna.gif", "天呐", nullptr},
    {"/:sglnwanan", "sgln_wanan.gif", "晚安", nullptr},
    {"/:sglnxihuan", "sgln_xihuan.gif", "喜欢", "喜歡"},
    {"/:sglnxinliku", "sgln_xinliku.gif", "心里苦", "心裡苦"},
    {"/:sglnyao", "sgln_yao.gif", "咬", nullptr},
};

// File numbers 61 to 64 stand between 40 and 41, and 65 between 48 and 49. The array order is what
// the JSON shows, so the entry for 恭喜 comes before the one for 爱心 although its file number, 63, is
// higher than 41. Insert a new row where it should appear, whatever the number of its file.
const EmoticonRow kEmRows[] = {
    {"/:emdaxiao", "01bearemoji_daxiao.gif", "大笑", nullptr},
    {"/:emweixiao", "02bearemoji_weixiao.gif", "微笑", nullptr},
    {"/:emhaixiu", "03bearemoji_haixiu.gif", "害羞", nullptr},
    {"/:emkeai", "04bearemoji_keai.gif", "可爱", "可愛"},
    {"/:emku", "05bearemoji_ku.gif", "哭", nullptr},
    {"/:emshengqi", "06bearemoji_shengqi.gif", "生气", "生氣"},
    {"/:emjingya", "07bearemoji_jingya.gif", "惊讶", "驚訝"},
    {"/:emyun", "08bearemoji_yun.gif", "晕", "暈"},
    {"/:emshuijiao", "09bearemoji_shuijiao.gif", "睡觉", "睡覺"},
    {"/:emtouxiao", "10bearemoji_touxiao.gif", "偷笑", nullptr},
    {"/:emdeyi", "11bearemoji_deyi.gif", "得意", nullptr},
    {"/:emganga", "12bearemoji_ganga.gif", "尴尬", "尷尬"},
    {"/:emwuyu", "13bearemoji_wuyu.gif", "无语", "無語"},
    {"/:embishi", "14bearemoji_bishi.gif", "鄙视", "鄙視"},
    {"/:emqinqin", "15bearemoji_qinqin.gif", "亲亲", "親親"},
    {"/:embaobao", "16bearemoji_baobao.gif", "抱抱", nullptr},
    {"/:emzan", "17bearemoji_zan.gif", "赞", "讚"},
    {"/:emjiayou", "18bearemoji_jiayou.gif", "加油", nullptr},
    {"/:emxiexie", "19bearemoji_xiexie.gif", "谢谢", "謝謝"},
    {"/:emzaijian", "20bearemoji_zaijian.gif", "再见", "再見"},
    {"/:emwanan", "21bearemoji_wanan.gif", "晚安", nullptr},
    {"/:emzaoan", "22bearemoji_zaoan.gif", "早安", nullptr},
    {"/:emhaode", "23bearemoji_haode.gif", "好的", nullptr},
    {"/:emshoudao", "24bearemoji_shoudao.gif", "收到", nullptr},
    {"/:emmangmang", "25bearemoji_mangmang.gif", "忙忙", nullptr},
    {"/:emkaixin", "26bearemoji_kaixin.gif", "开心", "開心"},
    {"/:emnanguo", "27bearemoji_nanguo.gif", "难过", "難過"},
    {"/:emweiqu", "28bearemoji_weiqu.gif", "委屈", nullptr},
    {"/:emfanu", "29bearemoji_fanu.gif", "发怒", "發怒"},
    {"/:emjingkong", "30bearemoji_jingkong.gif", "惊恐", "驚恐"},
    {"/:emliuhan", "31bearemoji_liuhan.gif", "流汗", nullptr},
    {"/:emkoubi", "32bearemoji_koubi.gif", "抠鼻", "摳鼻"},
    {"/:emguzhang", "33bearemoji_guzhang.gif", "鼓掌", nullptr},
    {"/:emchijing", "34bearemoji_chijing.gif", "吃惊", "吃驚"},
    {"/:emtiaopi", "35bearemoji_tiaopi.gif", "调皮", "調皮"},
    {"/:emsikao", "36bearemoji_sikao.gif", "思考", nullptr},
    {"/:emyiwen", "37bearemoji_yiwen.gif", "疑问", "疑問"},
    {"/:emxu", "38bearemoji_xu.gif", "嘘", "噓"},
    {"/:embizui", "39bearemoji_bizui.gif", "闭嘴", "閉嘴"},
    {"/:emshuai", "40bearemoji_shuai.gif", "衰", nullptr},
    {"/:emhongbao", "61bearemoji_hongbao.gif", "红包", "紅包"},
    {"/:emfacai", "62bearemoji_facai.gif", "发财", "發財"},
    {"/:emgongxi", "63bearemoji_gongxi.gif", "恭喜", nullptr},
    {"/:emxinnian", "64bearemoji_xinnian.gif", "新年", nullptr},
    {"/:emaixin", "41bearemoji_aixin.gif", "爱心", "愛心"},
    {"/:emxinsui", "42bearemoji_xinsui.gif", "心碎", nullptr},
    {"/:emmeigui", "43bearemoji_meigui.gif", "玫瑰", nullptr},
    {"/:emliwu", "44bearemoji_liwu.gif", "礼物", "禮物"},
    {"/:emdangao", "45bearemoji_dangao.gif", "蛋糕", nullptr},
    {"/:emkafei", "46bearemoji_kafei.gif", "咖啡", nullptr},
    {"/:empijiu", "47bearemoji_pijiu.gif", "啤酒", nullptr},
    {"/:emtaiyang", "48bearemoji_taiyang.gif", "太阳", "太陽"},
    {"/:embianpao", "65bearemoji_bianpao.gif", "鞭炮", nullptr},
    {"/:emyueliang", "49bearemoji_yueliang.gif", "月亮", nullptr},
    {"/:emxiayu", "50bearemoji_xiayu.gif", "下雨", nullptr},
    {"/:emwoshou", "51bearemoji_woshou.gif", "握手", nullptr},
    {"/:emshengli", "52bearemoji_shengli.gif", "胜利", "勝利"},
    {"/:embaoquan", "53bearemoji_baoquan.gif", "抱拳", nullptr},
    {"/:emquantou", "54bearemoji_quantou.gif", "拳头", "拳頭"},
    {"/:emhaha", "55bearemoji_haha.gif", "哈哈", nullptr},
    {"/:emdianzan", "56bearemoji_dianzan.gif", "点赞", "點讚"},
    {"/:embixin", "57bearemoji_bixin.gif", "比心", nullptr},
    {"/:emchigua", "58bearemoji_chigua.gif", "吃瓜", nullptr},
    {"/:emdengyan", "59bearemoji_dengyan.gif", "瞪眼", nullptr},
    {"/:emfadai", "60bearemoji_fadai.gif", "发呆", "發呆"},
};
// Appends text to out as a complete JSON string, quotes included, and leaves what out already
// holds in place. Only the characters that JSON forbids in raw form inside a string are escaped:
// the quote, the backslash and the controls below 0x20. For example a"b becomes "a\"b". An empty
// text gives a bare pair of quotes, so a member is never left without a value.
void appendJsonString(QString &out, const QString &text)
{
    out += QLatin1Char('"');
    // The loop walks UTF-16 code units, not whole characters. A character outside the basic plane
    // arrives as two surrogates; both are above 0x20 and neither is a quote or backslash, so they
    // are copied one after the other and the pair stays intact.
    for (const QChar ch : text) {
        // The backslash has to be escaped along with the quote: a name ending in a raw backslash
        // would otherwise turn the closing quote into part of the string.
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += ch;
        } else if (ch.unicode() < 0x20) {
            // JSON needs exactly four hexadecimal digits after the backslash and u, hence the
            // width of 4, the base 16 and the fill character 0. A line feed, code 10, gets the
            // digits 000a; without the padding it would get a lone a, which a parser rejects.
            out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            // Chinese names and the slash of a shortcut go through here unescaped, which JSON
            // allows, so /:wx stays /:wx. Whoever turns the finished text into bytes must
            // therefore use an encoding that can hold Chinese, such as UTF-8.
            out += ch;
        }
    }
    out += QLatin1Char('"');
}

// Appends one name and value pair. The separating comma is written before the pair, not after it,
// so the caller only has to know which member is first; passing true for a later one, or false for
// the first, would produce broken JSON. out must stand inside an open object.
void appendMember(QString &out, const char *name, const QString &value, bool first)
{
    if (!first)
        out += QLatin1Char(',');
    appendJsonString(out, QString::fromLatin1(name));
    out += QLatin1Char(':');
    appendJsonString(out, value);
}

// The second image is always a ".png": the emoji set uses one file for both.
QString showImageOf(const QString &image, MemberOrder order)
{
    if (order == MemberOrder::Emoji)
        return image;
    // Only the part after the last dot is replaced, so a name such as a.b.gif would become
    // a.b.png. In 20_touxiao.gif the dot is at position 10, and the ten characters before it give
    // 20_touxiao.png. A name without a dot is kept whole and gets .png added.
    const int dot = image.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? image : image.left(dot)) + QStringLiteral(".png");
}

// Returns one complete JSON object for a set: an emoticons array with one entry per row. The rows
// are taken as a reference to an array, so the compiler deduces N and a table can grow or shrink
// without a count to update; a plain pointer would not fit this parameter. order selects the
// layout of every entry, and traditional selects the column for the names.
template <size_t N>
QString buildJson(const EmoticonRow (&rows)[N], MemberOrder order, bool traditional)
{
    QString out = QStringLiteral("{\"emoticons\":[");
    for (size_t i = 0; i < N; ++i) {
        const EmoticonRow &row = rows[i];
        const QString shortcut = QString::fromUtf8(row.shortcut);
        const QString image = QString::fromUtf8(row.image);
        const QString showImage = showImageOf(image, order);
        // The && binds tighter than the conditional operator, so the traditional name is used only
        // when it was asked for and the row has one. Otherwise explain is taken; passing the null
        // pointer on would give an empty name instead of the shared one. For /:qse with
        // traditional set this yields 色.
        const QString explain = QString::fromUtf8(traditional && row.explainTraditional ? row.explainTraditional
                                                                                        : row.explain);
        // The comma goes in front of each entry but the first, so none follows the last one; JSON
        // does not permit a trailing comma.
        if (i > 0)
            out += QLatin1Char(',');
        out += QLatin1Char('{');
        // Each case writes its members in a fixed sequence and passes true for exactly its first
        // one. A QJsonObject could not reproduce all these layouts, because it keeps its keys
        // sorted; of the three, only ExplainFirst is in that order. There is no default case, so
        // an enumerator added without a case here would leave the entry as an empty pair of
        // braces.
        switch (order) {
        case MemberOrder::ExplainFirst:
            appendMember(out, "explain", explain, true);
            appendMember(out, "image", image, false);
            appendMember(out, "shortcut", shortcut, false);
            appendMember(out, "showimage", showImage, false);
            break;
        case MemberOrder::ShowImageFirst:
            appendMember(out, "showimage", showImage, true);
            appendMember(out, "image", image, false);
            appendMember(out, "shortcut", shortcut, false);
            appendMember(out, "explain", explain, false);
            break;
        case MemberOrder::Emoji:
            appendMember(out, "showimage", showImage, true);
            appendMember(out, "image", image, false);
            // The explain field leaves under another name here. A reader that looks for explain
            // finds none in emoji entries and has to use shortcode, such as 1F620.
            appendMember(out, "shortcode", explain, false);
            appendMember(out, "shortcut", shortcut, false);
            break;
        }
        out += QLatin1Char('}');
    }
    out += QStringLiteral("]}");
    return out;
}

// Variants 0 and 1 are the same text; variant 2 carries the traditional names.
const QString &variantOf(const std::array<QString, 2> &texts, int variant, const char *setName)
{
    // The function returns a reference, so even the empty answer needs an object that outlives the
    // call; a non-static local would leave the caller with a dangling reference.
    static const QString empty;
    // A variant outside 0 to 2, for example -1 or 3, is logged and answered with an empty string.
    // That is not a JSON document, so a caller passing an unchecked number has to test for
    // emptiness before parsing.
    if (variant < 0 || variant > 2) {
        LOG_ERROR << "emoticon table " << setName << " has no variant " << variant;
        return empty;
    }
    // texts holds the simplified text at 0 and the traditional one at 1: variants 0 and 1 give
    // index 0, and variant 2 gives index 1. The range check above keeps other numbers from being
    // read as simplified.
    return texts[variant == 2 ? 1 : 0];
}

} // namespace

// Defines the function of one set. The static array is filled on the first call, with both
// languages at once whichever variant is asked for. C++11 guarantees that concurrent first calls
// build it only once. The returned reference points into this static, so it stays valid until
// static objects are destroyed at exit. rows has to be the table itself, not a pointer, for N to
// be deduced. Keep double-slash comments out of the body: the trailing backslash would pull the
// next line into the comment.
#define FRIENDMGR_EMOTICON_SET(function, rows, order)                                                      \
    const QString &function(int variant)                                                                   \
    {                                                                                                      \
        static const std::array<QString, 2> texts = {buildJson(rows, order, false), buildJson(rows, order, true)}; \
        return variantOf(texts, variant, #function);                                                    \
    }

// These stand outside the unnamed namespace so that other source files can link to them, while the
// tables and helpers stay local. The third argument fixes the layout of the set: four sets use
// ExplainFirst, three ShowImageFirst, and the emoji table needs Emoji, since any other value would
// label its code points as explain. To add a set, write its rows above and one line here. The
// lines take no semicolon, because each expands to a complete function definition.
FRIENDMGR_EMOTICON_SET(EmoticonJsonClassic, kClassicRows, MemberOrder::ExplainFirst)
FRIENDMGR_EMOTICON_SET(EmoticonJsonSmall, kSmallRows, MemberOrder::ShowImageFirst)
FRIENDMGR_EMOTICON_SET(EmoticonJsonLz, kLzRows, MemberOrder::ExplainFirst)
FRIENDMGR_EMOTICON_SET(EmoticonJsonEmoji, kEmojiRows, MemberOrder::Emoji)
FRIENDMGR_EMOTICON_SET(EmoticonJsonSz, kSzRows, MemberOrder::ExplainFirst)
FRIENDMGR_EMOTICON_SET(EmoticonJsonZm, kZmRows, MemberOrder::ExplainFirst)
FRIENDMGR_EMOTICON_SET(EmoticonJsonSgln, kSglnRows, MemberOrder::ShowImageFirst)
FRIENDMGR_EMOTICON_SET(EmoticonJsonEm, kEmRows, MemberOrder::ShowImageFirst)

#undef FRIENDMGR_EMOTICON_SET
