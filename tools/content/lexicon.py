"""Word lists from which the item, place and creature names are composed.

Column order everywhere: en, ko, ja, zh, tw, fr, es, de, pt, ru.

A theme is a modifier: English, Korean and both Chinese put it in front of
the noun, Japanese joins it with the particle "no", German fuses it into a
compound with the noun, and French, Spanish, Portuguese and Russian append
it as a phrase after the noun ("de ..." or a genitive), so no adjective has
to agree with the noun's gender.
"""

LANGS = ("EN", "KO", "JP", "CN", "LANG5", "LANG6", "LANG7", "LANG8", "LANG9", "LANG10")

# The 36 equipment themes, six per rarity (rows 6r-5..6r of every item table).
THEMES = [
    # rarity 1
    ("Copper", "구리", "銅", "赤铜", "赤銅", "de cuivre", "de cobre", "Kupfer", "de cobre", "из меди"),
    ("Oaken", "참나무", "樫", "橡木", "橡木", "de chêne", "de roble", "Eichen", "de carvalho", "из дуба"),
    ("Bronze", "청동", "青銅", "青铜", "青銅", "de bronze", "de bronce", "Bronze", "de bronze", "из бронзы"),
    ("Bone", "뼈", "骨", "骨制", "骨製", "d'os", "de hueso", "Knochen", "de osso", "из кости"),
    ("Hide", "가죽", "革", "皮革", "皮革", "de cuir", "de cuero", "Leder", "de couro", "из кожи"),
    ("Stone", "돌", "石", "岩石", "岩石", "de pierre", "de piedra", "Stein", "de pedra", "из камня"),
    # rarity 2
    ("Iron", "철", "鉄", "精铁", "精鐵", "de fer", "de hierro", "Eisen", "de ferro", "из железа"),
    ("Yew", "주목", "イチイ", "紫杉", "紫杉", "d'if", "de tejo", "Eiben", "de teixo", "из тиса"),
    ("Silver", "은빛", "銀", "白银", "白銀", "d'argent", "de plata", "Silber", "de prata", "из серебра"),
    ("Steel", "강철", "鋼", "钢铁", "鋼鐵", "d'acier", "de acero", "Stahl", "de aço", "из стали"),
    ("Jade", "비취", "翡翠", "翡翠", "翡翠", "de jade", "de jade", "Jade", "de jade", "из нефрита"),
    ("Obsidian", "흑요석", "黒曜石", "黑曜石", "黑曜石", "d'obsidienne", "de obsidiana", "Obsidian", "de obsidiana", "из обсидиана"),
    # rarity 3
    ("Ember", "불씨", "残り火", "余烬", "餘燼", "de braise", "de brasas", "Glut", "de brasas", "тлеющих углей"),
    ("Frost", "서리", "霜", "寒霜", "寒霜", "de givre", "de escarcha", "Frost", "de geada", "инея"),
    ("Storm", "폭풍", "嵐", "风暴", "風暴", "d'orage", "de tormenta", "Sturm", "da tempestade", "бури"),
    ("Thorn", "가시", "茨", "荆棘", "荊棘", "d'épines", "de espinas", "Dornen", "de espinhos", "шипов"),
    ("Moonlit", "달빛", "月光", "月光", "月光", "de lune", "de luna", "Mond", "da lua", "луны"),
    ("Sunfire", "태양", "太陽", "烈阳", "烈陽", "du soleil", "del sol", "Sonnen", "do sol", "солнца"),
    # rarity 4
    ("Dragon", "용의", "竜", "巨龙", "巨龍", "du dragon", "del dragón", "Drachen", "do dragão", "дракона"),
    ("Phoenix", "불사조의", "不死鳥", "凤凰", "鳳凰", "du phénix", "del fénix", "Phönix", "da fênix", "феникса"),
    ("Titan", "타이탄의", "タイタン", "泰坦", "泰坦", "du titan", "del titán", "Titanen", "do titã", "титана"),
    ("Serpent", "대뱀의", "大蛇", "巨蛇", "巨蛇", "du serpent", "de la serpiente", "Schlangen", "da serpente", "змея"),
    ("Griffin", "그리핀의", "グリフォン", "狮鹫", "獅鷲", "du griffon", "del grifo", "Greifen", "do grifo", "грифона"),
    ("Wyvern", "와이번의", "ワイバーン", "飞龙", "飛龍", "de la vouivre", "del guiverno", "Lindwurm", "da serpe alada", "виверны"),
    # rarity 5
    ("Dawn", "새벽의", "暁", "黎明", "黎明", "de l'aube", "del alba", "Morgenrot", "da aurora", "зари"),
    ("Dusk", "황혼의", "黄昏", "黄昏", "黃昏", "du crépuscule", "del ocaso", "Zwielicht", "do crepúsculo", "сумерек"),
    ("Abyssal", "심연의", "深淵", "深渊", "深淵", "de l'abîme", "del abismo", "Abgrund", "do abismo", "бездны"),
    ("Starfall", "유성의", "流星", "流星", "流星", "d'étoile filante", "de estrella fugaz", "Meteor", "de estrela cadente", "звездопада"),
    ("Tempest", "태풍의", "暴風", "飓风", "颶風", "de tempête", "del vendaval", "Orkan", "do vendaval", "урагана"),
    ("Eclipse", "일식의", "日蝕", "日蚀", "日蝕", "de l'éclipse", "del eclipse", "Finsternis", "do eclipse", "затмения"),
    # rarity 6
    ("Eternal", "영원의", "永遠", "永恒", "永恆", "d'éternité", "de la eternidad", "Ewigkeits", "da eternidade", "вечности"),
    ("Celestial", "천공의", "天空", "苍穹", "蒼穹", "des cieux", "de los cielos", "Himmels", "dos céus", "небес"),
    ("Void", "공허의", "虚空", "虚空", "虛空", "du néant", "del vacío", "Leeren", "do vazio", "пустоты"),
    ("Worldfire", "겁화의", "劫火", "劫火", "劫火", "du brasier du monde", "del fuego del mundo", "Weltenbrand", "do fogo do mundo", "мирового пламени"),
    ("Sovereign", "군주의", "覇王", "霸王", "霸王", "du souverain", "del soberano", "Herrscher", "do soberano", "властелина"),
    ("Genesis", "창세의", "創世", "创世", "創世", "de la genèse", "del génesis", "Schöpfungs", "da gênese", "сотворения"),
]

# Further themes for places and creatures.
EXTRA_THEMES = {
    "shadow": ("Shadow", "그림자", "影", "暗影", "暗影", "de l'ombre", "de las sombras", "Schatten", "das sombras", "тени"),
    "crystal": ("Crystal", "수정", "水晶", "水晶", "水晶", "de cristal", "de cristal", "Kristall", "de cristal", "кристаллов"),
    "ash": ("Ashen", "잿빛", "灰", "灰烬", "灰燼", "de cendre", "de ceniza", "Aschen", "de cinzas", "пепла"),
    "blood": ("Blood", "핏빛", "血", "血色", "血色", "de sang", "de sangre", "Blut", "de sangue", "крови"),
    "venom": ("Venom", "맹독", "毒", "剧毒", "劇毒", "de venin", "de veneno", "Gift", "de veneno", "яда"),
    "moss": ("Moss", "이끼", "苔", "青苔", "青苔", "de mousse", "de musgo", "Moos", "de musgo", "мха"),
    "sand": ("Sand", "모래", "砂", "流沙", "流沙", "des sables", "de arena", "Sand", "de areia", "песков"),
}

def theme(i):
    return THEMES[i]

def extra(key):
    return EXTRA_THEMES[key]

# Variants of the hunting-ground regions and of the creatures.
REGION_THEMES = [THEMES[12], THEMES[13], THEMES[14], THEMES[15], EXTRA_THEMES["moss"],
                 EXTRA_THEMES["sand"], EXTRA_THEMES["shadow"], EXTRA_THEMES["crystal"],
                 EXTRA_THEMES["ash"], EXTRA_THEMES["blood"]]
CREATURE_THEMES = [THEMES[12], THEMES[13], THEMES[14], THEMES[15], EXTRA_THEMES["moss"],
                   EXTRA_THEMES["sand"], EXTRA_THEMES["shadow"], EXTRA_THEMES["crystal"],
                   EXTRA_THEMES["blood"], EXTRA_THEMES["venom"]]

# Nouns. The German entry is the lower-case tail of a compound.
N = {
    # weapon classes 1..10
    "w1": ("Greatsword", "대검", "大剣", "巨剑", "巨劍", "Grande épée", "Mandoble", "zweihänder", "Montante", "Двуручный меч"),
    "w2": ("Longsword", "장검", "長剣", "长剑", "長劍", "Épée longue", "Espada larga", "langschwert", "Espada longa", "Длинный меч"),
    "w3": ("Halberd", "미늘창", "ハルバード", "战戟", "戰戟", "Hallebarde", "Alabarda", "hellebarde", "Alabarda", "Алебарда"),
    "w4": ("Saber", "사브르", "サーベル", "军刀", "軍刀", "Sabre", "Sable", "säbel", "Sabre", "Сабля"),
    "w5": ("Dagger", "단검", "短剣", "匕首", "匕首", "Dague", "Daga", "dolch", "Adaga", "Кинжал"),
    "w6": ("Warhammer", "전투망치", "戦鎚", "战锤", "戰錘", "Marteau de guerre", "Martillo de guerra", "kriegshammer", "Martelo de guerra", "Боевой молот"),
    "w7": ("Scythe", "대낫", "大鎌", "镰刀", "鐮刀", "Faux", "Guadaña", "sense", "Foice", "Коса"),
    "w8": ("Axe", "도끼", "斧", "战斧", "戰斧", "Hache", "Hacha", "axt", "Machado", "Топор"),
    "w9": ("Spear", "창", "槍", "长枪", "長槍", "Lance", "Lanza", "speer", "Lança", "Копьё"),
    "w10": ("Greataxe", "양손도끼", "大斧", "巨斧", "巨斧", "Grande hache", "Gran hacha", "streitaxt", "Machado grande", "Секира"),
    # worn kinds
    "shield": ("Shield", "방패", "盾", "盾牌", "盾牌", "Bouclier", "Escudo", "schild", "Escudo", "Щит"),
    "helmet": ("Helm", "투구", "兜", "头盔", "頭盔", "Heaume", "Yelmo", "helm", "Elmo", "Шлем"),
    "armor": ("Armor", "갑옷", "鎧", "铠甲", "鎧甲", "Armure", "Armadura", "rüstung", "Armadura", "Доспех"),
    "ring": ("Ring", "반지", "指輪", "戒指", "戒指", "Anneau", "Anillo", "ring", "Anel", "Кольцо"),
    "belt": ("Belt", "허리띠", "腰帯", "腰带", "腰帶", "Ceinture", "Cinturón", "gürtel", "Cinto", "Пояс"),
    "shoes": ("Boots", "부츠", "靴", "战靴", "戰靴", "Bottes", "Botas", "stiefel", "Botas", "Сапоги"),
    "necklace": ("Necklace", "목걸이", "首飾り", "项链", "項鍊", "Collier", "Collar", "halskette", "Colar", "Ожерелье"),
    # charms
    "c1": ("Charm", "부적", "お守り", "护符", "護符", "Talisman", "Talismán", "amulett", "Talismã", "Оберег"),
    "c2": ("Sigil", "인장", "印章", "印记", "印記", "Sceau", "Sello", "siegel", "Selo", "Печать"),
    "c3": ("Medal", "훈장", "勲章", "勋章", "勳章", "Médaille", "Medalla", "medaille", "Medalha", "Медаль"),
    "c4": ("Emblem", "문장", "紋章", "纹章", "紋章", "Emblème", "Emblema", "wappen", "Emblema", "Эмблема"),
    "c5": ("Figurine", "조각상", "彫像", "雕像", "雕像", "Figurine", "Figurilla", "figur", "Estatueta", "Статуэтка"),
    "c6": ("Scroll", "두루마리", "巻物", "卷轴", "卷軸", "Parchemin", "Pergamino", "schriftrolle", "Pergaminho", "Свиток"),
    "c7": ("Feather", "깃털", "羽根", "羽饰", "羽飾", "Plume", "Pluma", "feder", "Pena", "Перо"),
    "c8": ("Bell", "방울", "鈴", "铃铛", "鈴鐺", "Clochette", "Campanilla", "glöckchen", "Sineta", "Колокольчик"),
    # artifacts
    "a1": ("Chalice", "성배", "聖杯", "圣杯", "聖杯", "Calice", "Cáliz", "kelch", "Cálice", "Чаша"),
    "a2": ("Crown", "왕관", "王冠", "王冠", "王冠", "Couronne", "Corona", "krone", "Coroa", "Корона"),
    "a3": ("Orb", "보주", "宝珠", "宝珠", "寶珠", "Orbe", "Orbe", "sphäre", "Orbe", "Сфера"),
    "a4": ("Lantern", "등불", "ランタン", "提灯", "提燈", "Lanterne", "Farol", "laterne", "Lanterna", "Фонарь"),
    "a5": ("Horn", "뿔피리", "角笛", "号角", "號角", "Cor", "Cuerno", "horn", "Trompa", "Рог"),
    "a6": ("Mirror", "거울", "鏡", "魔镜", "魔鏡", "Miroir", "Espejo", "spiegel", "Espelho", "Зеркало"),
    "a7": ("Compass", "나침반", "羅針盤", "罗盘", "羅盤", "Boussole", "Brújula", "kompass", "Bússola", "Компас"),
    "a8": ("Hourglass", "모래시계", "砂時計", "沙漏", "沙漏", "Sablier", "Reloj de arena", "sanduhr", "Ampulheta", "Песочные часы"),
    "a9": ("Scepter", "홀", "王笏", "权杖", "權杖", "Sceptre", "Cetro", "zepter", "Cetro", "Скипетр"),
    "a10": ("Mask", "가면", "仮面", "面具", "面具", "Masque", "Máscara", "maske", "Máscara", "Маска"),
    # other kinds
    "skin": ("Attire", "의상", "衣装", "时装", "時裝", "Tenue", "Atuendo", "gewand", "Traje", "Наряд"),
    "totem": ("Totem", "토템", "トーテム", "图腾", "圖騰", "Totem", "Tótem", "totem", "Totem", "Тотем"),
    "soul": ("Soul", "영혼", "魂", "之魂", "之魂", "Âme", "Alma", "seele", "Alma", "Душа"),
    "wing": ("Wings", "날개", "翼", "羽翼", "羽翼", "Ailes", "Alas", "flügel", "Asas", "Крылья"),
    "spirit": ("Spirit", "검령", "剣霊", "剑灵", "劍靈", "Esprit", "Espíritu", "geist", "Espírito", "Дух"),
    "rune": ("Rune", "룬", "ルーン", "符文", "符文", "Rune", "Runa", "rune", "Runa", "Руна"),
    "arsenal": ("Arsenal", "무기고", "武具", "武库", "武庫", "Arsenal", "Arsenal", "arsenal", "Arsenal", "Арсенал"),
    "regalia": ("Regalia", "예복", "装束", "装束", "裝束", "Parure", "Atavío", "ornat", "Indumentária", "Облачение"),
    "hoard": ("Hoard", "보고", "秘蔵", "宝藏", "寶藏", "Trésor", "Tesoro", "hort", "Tesouro", "Клад"),
    # creatures
    "m1": ("Slime", "슬라임", "スライム", "史莱姆", "史萊姆", "Gelée", "Limo", "schleim", "Gosma", "Слизень"),
    "m2": ("Wolf", "늑대", "狼", "狼", "狼", "Loup", "Lobo", "wolf", "Lobo", "Волк"),
    "m3": ("Bat", "박쥐", "蝙蝠", "蝙蝠", "蝙蝠", "Chauve-souris", "Murciélago", "fledermaus", "Morcego", "Летучая мышь"),
    "m4": ("Goblin", "고블린", "ゴブリン", "哥布林", "哥布林", "Gobelin", "Trasgo", "kobold", "Duende", "Гоблин"),
    "m5": ("Skeleton", "해골", "骸骨", "骷髅", "骷髏", "Squelette", "Esqueleto", "skelett", "Esqueleto", "Скелет"),
    "m6": ("Spider", "거미", "蜘蛛", "蜘蛛", "蜘蛛", "Araignée", "Araña", "spinne", "Aranha", "Паук"),
    "m7": ("Golem", "골렘", "ゴーレム", "魔像", "魔像", "Golem", "Gólem", "golem", "Golem", "Голем"),
    "m8": ("Imp", "꼬마 악마", "小鬼", "小恶魔", "小惡魔", "Diablotin", "Diablillo", "wicht", "Diabrete", "Бесёнок"),
    "m9": ("Boar", "멧돼지", "猪", "野猪", "野豬", "Sanglier", "Jabalí", "keiler", "Javali", "Вепрь"),
    "m10": ("Wisp", "도깨비불", "鬼火", "鬼火", "鬼火", "Feu follet", "Fuego fatuo", "irrlicht", "Fogo-fátuo", "Огонёк"),
    # hunting-ground places
    "p1": ("Plains", "평원", "平原", "平原", "平原", "Plaines", "Llanuras", "ebene", "Planícies", "Равнины"),
    "p2": ("Woods", "숲", "森", "森林", "森林", "Bois", "Bosque", "wald", "Bosque", "Леса"),
    "p3": ("Marsh", "늪지", "沼地", "沼泽", "沼澤", "Marais", "Ciénaga", "sumpf", "Pântano", "Топи"),
    "p4": ("Canyon", "협곡", "峡谷", "峡谷", "峽谷", "Canyon", "Cañón", "schlucht", "Desfiladeiro", "Ущелье"),
    "p5": ("Ruins", "폐허", "廃墟", "废墟", "廢墟", "Ruines", "Ruinas", "ruinen", "Ruínas", "Руины"),
    "p6": ("Peaks", "봉우리", "峰", "群峰", "群峰", "Pics", "Picos", "gipfel", "Picos", "Пики"),
    "p7": ("Desert", "사막", "砂漠", "沙漠", "沙漠", "Désert", "Desierto", "wüste", "Deserto", "Пустыня"),
    "p8": ("Caverns", "동굴", "洞窟", "洞窟", "洞窟", "Cavernes", "Cavernas", "höhlen", "Cavernas", "Пещеры"),
    "p9": ("Coast", "해안", "海岸", "海岸", "海岸", "Côte", "Costa", "küste", "Costa", "Побережье"),
    "p10": ("Citadel", "성채", "城塞", "要塞", "要塞", "Citadelle", "Ciudadela", "zitadelle", "Cidadela", "Цитадель"),
}


def compose(th, noun):
    """Theme + noun, in each language's own order."""
    en, ko, ja, zh, tw, fr, es, de, pt, ru = th
    nen, nko, nja, nzh, ntw, nfr, nes, nde, npt, nru = noun
    return (
        f"{en} {nen}",
        f"{ko} {nko}",
        f"{ja}の{nja}",
        zh + nzh,
        tw + ntw,
        f"{nfr} {fr}",
        f"{nes} {es}",
        de + nde,
        f"{npt} {pt}",
        f"{nru} {ru}",
    )


def lower_first(s):
    return s[:1].lower() + s[1:]


def pet_name(monster):
    en, ko, ja, zh, tw, fr, es, de, pt, ru = monster
    return (
        f"Little {en}",
        f"아기 {ko}",
        f"{ja}の子",
        "小" + zh,
        "小" + tw,
        f"Bébé {lower_first(fr)}",
        f"Cría de {lower_first(es)}",
        f"Baby-{de}",
        f"Filhote de {lower_first(pt)}",
        f"Питомец «{ru}»",
    )
