"""Hand-written names: bosses, skills, buffs, options and special materials.

Column order: en, ko, ja, zh, tw, fr, es, de, pt, ru. No ASCII commas.
"""

BOSSES = [
    ("Cinder Maw", "잿불 아귀", "燼の顎", "烬颚", "燼顎", "Gueule de cendre", "Fauces de ceniza", "Aschenschlund", "Goela de cinzas", "Пепельная Пасть"),
    ("Rimefang", "서리송곳니", "霜牙", "霜牙", "霜牙", "Croc-de-givre", "Colmillo de escarcha", "Reifzahn", "Presa de geada", "Инеистый Клык"),
    ("Thunderhoof", "천둥발굽", "雷蹄", "雷蹄", "雷蹄", "Sabot-tonnerre", "Pezuña de trueno", "Donnerhuf", "Casco-trovão", "Громокопыт"),
    ("Briar Matron", "가시 여왕", "茨の女王", "荆棘女王", "荊棘女王", "Reine des ronces", "Reina de las zarzas", "Dornenkönigin", "Rainha dos espinhos", "Королева терний"),
    ("Mossback Colossus", "이끼등 거상", "苔背の巨像", "苔背巨像", "苔背巨像", "Colosse moussu", "Coloso musgoso", "Moosrückenkoloss", "Colosso musgoso", "Мшистый колосс"),
    ("Dune Tyrant", "모래 폭군", "砂の暴君", "沙丘暴君", "沙丘暴君", "Tyran des dunes", "Tirano de las dunas", "Dünentyrann", "Tirano das dunas", "Тиран дюн"),
]

SKILLS = [
    ("Flame Slash", "화염 베기", "炎斬り", "烈焰斩", "烈焰斬", "Taillade ardente", "Tajo llameante", "Flammenhieb", "Corte flamejante", "Огненный разрез"),
    ("Whirlwind", "회오리 베기", "旋風斬", "旋风斩", "旋風斬", "Tourbillon", "Torbellino", "Wirbelklinge", "Redemoinho", "Вихрь"),
    ("Meteor Strike", "유성 강타", "流星撃", "流星击", "流星擊", "Frappe météore", "Golpe meteoro", "Meteorschlag", "Golpe meteoro", "Удар метеора"),
]

# Buff names in buff-index order 1..10.
BUFFS = [
    ("Battle Cry", "함성", "鬨の声", "战吼", "戰吼", "Cri de guerre", "Grito de guerra", "Kriegsschrei", "Grito de guerra", "Боевой клич"),
    ("Quickblade", "쾌검", "快剣", "快剑", "快劍", "Lame vive", "Hoja veloz", "Flinkklinge", "Lâmina veloz", "Быстрый клинок"),
    ("Wind Step", "바람걸음", "風歩", "风行", "風行", "Pas du vent", "Paso del viento", "Windschritt", "Passo do vento", "Шаг ветра"),
    ("Stone Skin", "돌피부", "石肌", "石肤", "石膚", "Peau de pierre", "Piel de piedra", "Steinhaut", "Pele de pedra", "Каменная кожа"),
    ("Eagle Eye", "매의 눈", "鷹の目", "鹰眼", "鷹眼", "Œil d'aigle", "Ojo de águila", "Adlerauge", "Olho de águia", "Орлиный глаз"),
    ("Twin Shot", "쌍발", "二連射", "双重射击", "雙重射擊", "Tir double", "Disparo doble", "Doppelschuss", "Tiro duplo", "Двойной выстрел"),
    ("True Aim", "정조준", "照準", "精准", "精準", "Visée parfaite", "Puntería certera", "Zielsicherheit", "Mira certeira", "Точный прицел"),
    ("Mirage", "잔상", "残像", "残影", "殘影", "Mirage", "Espejismo", "Trugbild", "Miragem", "Мираж"),
    ("Purity", "정화의 가호", "浄化の加護", "净化庇护", "淨化庇護", "Égide pure", "Égida pura", "Reinheitsschild", "Égide pura", "Очищающий щит"),
    ("Mending Light", "치유의 빛", "癒しの光", "治愈之光", "治癒之光", "Lumière apaisante", "Luz sanadora", "Heillicht", "Luz curativa", "Исцеляющий свет"),
]

# Weapon option families: name of the family, then its description.
WSP_FAMILY = {
    "trace": (
        ("Seeking Bolt", "추적탄", "追尾弾", "追踪弹", "追蹤彈", "Trait chercheur", "Proyectil rastreador", "Suchgeschoss", "Projétil teleguiado", "Самонаводящийся снаряд"),
        ("Attacks may launch a bolt that hunts down a foe.", "공격 시 적을 쫓아가는 탄환을 발사할 수 있습니다.", "攻撃時に敵を追尾する弾を放つことがある。", "攻击时有几率发射追踪敌人的弹丸。", "攻擊時有機率發射追蹤敵人的彈丸。", "Vos attaques peuvent lancer un trait qui traque un ennemi.", "Tus ataques pueden lanzar un proyectil que persigue a un enemigo.", "Angriffe können ein Geschoss abfeuern das einen Gegner verfolgt.", "Seus ataques podem disparar um projétil que persegue um inimigo.", "Атаки могут выпустить снаряд который преследует врага."),
    ),
    "circle": (
        ("Blade Circle", "검륜", "剣輪", "剑轮", "劍輪", "Cercle de lames", "Círculo de espadas", "Klingenkreis", "Círculo de lâminas", "Круг клинков"),
        ("Blades of energy circle you and strike nearby foes.", "기운의 칼날이 주위를 돌며 가까운 적을 벱니다.", "気の刃が周囲を巡り近くの敵を斬る。", "能量之刃环绕身边并斩击附近的敌人。", "能量之刃環繞身邊並斬擊附近的敵人。", "Des lames d'énergie tournent autour de vous et frappent les ennemis proches.", "Hojas de energía giran a tu alrededor y golpean a los enemigos cercanos.", "Energieklingen umkreisen dich und treffen nahe Gegner.", "Lâminas de energia giram ao seu redor e atingem inimigos próximos.", "Клинки энергии кружат вокруг вас и разят ближайших врагов."),
    ),
    "sprite": (
        ("Sprite", "정령", "精霊", "精灵", "精靈", "Fée", "Hada", "Elfe", "Fada", "Фея"),
        ("A sprite follows you and attacks your target.", "정령이 따라다니며 대상을 공격합니다.", "精霊が付き従い標的を攻撃する。", "精灵跟随你并攻击目标。", "精靈跟隨你並攻擊目標。", "Une fée vous suit et attaque votre cible.", "Un hada te sigue y ataca a tu objetivo.", "Eine Elfe folgt dir und greift dein Ziel an.", "Uma fada segue você e ataca o seu alvo.", "Фея следует за вами и атакует вашу цель."),
    ),
    "undying": (
        ("Undying Will", "불사의 의지", "不死の意志", "不死意志", "不死意志", "Volonté immortelle", "Voluntad inmortal", "Unsterblicher Wille", "Vontade imortal", "Несломленная воля"),
        ("Survive a fatal blow and keep fighting for a short time.", "치명적인 공격을 버티고 잠시 동안 계속 싸웁니다.", "致命傷に耐えしばらく戦い続ける。", "承受致命一击并短暂继续战斗。", "承受致命一擊並短暫繼續戰鬥。", "Survivez à un coup fatal et combattez encore un court instant.", "Sobrevive a un golpe mortal y sigue luchando un breve tiempo.", "Überstehe einen tödlichen Treffer und kämpfe kurz weiter.", "Sobreviva a um golpe fatal e continue lutando por pouco tempo.", "Переживите смертельный удар и сражайтесь ещё недолго."),
    ),
    "harvest": (
        ("Life Harvest", "생명 수확", "命の収穫", "生命收割", "生命收割", "Moisson de vie", "Cosecha vital", "Lebensernte", "Colheita de vida", "Жатва жизни"),
        ("Every kill restores some health.", "적을 처치할 때마다 체력을 회복합니다.", "敵を倒すたびに体力を回復する。", "每次击杀都会恢复生命。", "每次擊殺都會恢復生命。", "Chaque ennemi vaincu rend un peu de santé.", "Cada enemigo derrotado restaura algo de salud.", "Jeder Sieg stellt etwas Leben wieder her.", "Cada inimigo derrotado restaura um pouco de vida.", "Каждое убийство восстанавливает немного здоровья."),
    ),
    "burst": (
        ("Burst", "폭발", "爆裂", "爆裂", "爆裂", "Explosion", "Estallido", "Explosion", "Explosão", "Взрыв"),
        ("Attacks may set off an explosion around the target.", "공격 시 대상 주위에 폭발을 일으킬 수 있습니다.", "攻撃時に標的の周囲で爆発を起こすことがある。", "攻击时有几率在目标周围引发爆炸。", "攻擊時有機率在目標周圍引發爆炸。", "Vos attaques peuvent déclencher une explosion autour de la cible.", "Tus ataques pueden provocar una explosión alrededor del objetivo.", "Angriffe können um das Ziel eine Explosion auslösen.", "Seus ataques podem causar uma explosão ao redor do alvo.", "Атаки могут вызвать взрыв вокруг цели."),
    ),
    "double": (
        ("Twin Strike", "쌍격", "二連撃", "双重打击", "雙重打擊", "Double frappe", "Golpe doble", "Doppelschlag", "Golpe duplo", "Двойной удар"),
        ("Raises the chance to strike twice.", "두 번 공격할 확률이 오릅니다.", "二回攻撃する確率が上がる。", "提高两次攻击的几率。", "提高兩次攻擊的機率。", "Augmente les chances de frapper deux fois.", "Aumenta la probabilidad de golpear dos veces.", "Erhöht die Chance zweimal zuzuschlagen.", "Aumenta a chance de golpear duas vezes.", "Повышает шанс ударить дважды."),
    ),
    "might": (
        ("Might", "위력", "威力", "威力", "威力", "Puissance", "Poderío", "Macht", "Poderio", "Мощь"),
        ("Increases the damage you deal.", "주는 피해가 증가합니다.", "与えるダメージが増加する。", "提高造成的伤害。", "提高造成的傷害。", "Augmente les dégâts infligés.", "Aumenta el daño que infliges.", "Erhöht den verursachten Schaden.", "Aumenta o dano causado.", "Увеличивает наносимый урон."),
    ),
    "swift": (
        ("Swiftness", "신속", "俊足", "迅捷", "迅捷", "Célérité", "Celeridad", "Schnelligkeit", "Celeridade", "Проворство"),
        ("Increases movement speed.", "이동 속도가 증가합니다.", "移動速度が上がる。", "提高移动速度。", "提高移動速度。", "Augmente la vitesse de déplacement.", "Aumenta la velocidad de movimiento.", "Erhöht das Lauftempo.", "Aumenta a velocidade de movimento.", "Увеличивает скорость передвижения."),
    ),
    "keen": (
        ("Keen Edge", "예리한 칼날", "鋭刃", "锋锐", "鋒銳", "Fil acéré", "Filo agudo", "Scharfe Schneide", "Fio afiado", "Острая кромка"),
        ("Increases critical chance.", "치명타 확률이 증가합니다.", "クリティカル率が上がる。", "提高暴击率。", "提高暴擊率。", "Augmente les chances de coup critique.", "Aumenta la probabilidad de golpe crítico.", "Erhöht die kritische Trefferchance.", "Aumenta a chance de acerto crítico.", "Повышает шанс критического удара."),
    ),
    "bulwark": (
        ("Bulwark", "철벽", "鉄壁", "铁壁", "鐵壁", "Rempart", "Baluarte", "Bollwerk", "Baluarte", "Оплот"),
        ("Increases defense.", "방어력이 증가합니다.", "防御力が上がる。", "提高防御。", "提高防禦。", "Augmente la défense.", "Aumenta la defensa.", "Erhöht die Verteidigung.", "Aumenta a defesa.", "Повышает защиту."),
    ),
    "phantom": (
        ("Phantom Step", "환영보", "幻歩", "幻影步", "幻影步", "Pas fantôme", "Paso fantasma", "Phantomschritt", "Passo fantasma", "Призрачный шаг"),
        ("Increases evasion.", "회피율이 증가합니다.", "回避率が上がる。", "提高闪避率。", "提高閃避率。", "Augmente l'esquive.", "Aumenta la evasión.", "Erhöht das Ausweichen.", "Aumenta a esquiva.", "Повышает уклонение."),
    ),
    "fury": (
        ("Fury", "격노", "激昂", "狂怒", "狂怒", "Furie", "Furia", "Raserei", "Fúria", "Ярость"),
        ("Increases attack speed.", "공격 속도가 증가합니다.", "攻撃速度が上がる。", "提高攻击速度。", "提高攻擊速度。", "Augmente la vitesse d'attaque.", "Aumenta la velocidad de ataque.", "Erhöht das Angriffstempo.", "Aumenta a velocidade de ataque.", "Увеличивает скорость атаки."),
    ),
}

ELEMENTS = {
    "fire": ("Fire", "화염", "炎", "火焰", "火焰", "Feu", "Fuego", "Feuer", "Fogo", "Огонь"),
    "frost": ("Frost", "냉기", "氷", "冰霜", "冰霜", "Glace", "Hielo", "Eis", "Gelo", "Лёд"),
    "lightning": ("Lightning", "번개", "雷", "雷电", "雷電", "Foudre", "Rayo", "Blitz", "Raio", "Молния"),
    "poison": ("Poison", "독", "毒", "剧毒", "劇毒", "Poison", "Veneno", "Gift", "Veneno", "Яд"),
    "blood": ("Blood", "피", "血", "鲜血", "鮮血", "Sang", "Sangre", "Blut", "Sangue", "Кровь"),
    "shadow": ("Shadow", "암흑", "闇", "暗影", "暗影", "Ombre", "Sombra", "Schatten", "Sombra", "Тень"),
}
ELEMENT_ORDER = ["fire", "frost", "lightning", "poison", "blood", "shadow"]

# Armour option names by bonus index 1..28 (27 and 28 are wards that no draw offers).
EQSP = [
    ("Sharpness", "예리함", "鋭さ", "锋利", "鋒利", "Tranchant", "Filo", "Schärfe", "Gume", "Острота"),
    ("Ferocity", "흉포", "獰猛", "凶猛", "兇猛", "Férocité", "Ferocidad", "Wildheit", "Ferocidade", "Свирепость"),
    ("Toughness", "강인함", "頑丈", "坚韧", "堅韌", "Robustesse", "Dureza", "Zähigkeit", "Robustez", "Стойкость"),
    ("Bastion", "요새", "城壁", "堡垒", "堡壘", "Bastion", "Bastión", "Bastion", "Bastião", "Бастион"),
    ("Vigor", "활기", "活力", "活力", "活力", "Vigueur", "Vigor", "Tatkraft", "Vigor", "Бодрость"),
    ("Vitality", "생명력", "生命力", "生命力", "生命力", "Vitalité", "Vitalidad", "Lebenskraft", "Vitalidade", "Живучесть"),
    ("Elusiveness", "날렵함", "身軽さ", "轻灵", "輕靈", "Insaisissable", "Escurridizo", "Flinkheit", "Esquivança", "Неуловимость"),
    ("Precision", "정밀", "精密", "精准", "精準", "Justesse", "Puntería", "Präzision", "Pontaria", "Точность"),
    ("Ironhide", "철갑", "鉄皮", "铁皮", "鐵皮", "Peau de fer", "Piel de hierro", "Eisenhaut", "Pele de ferro", "Железная шкура"),
    ("Fortune", "행운", "幸運", "财运", "財運", "Fortune", "Fortuna", "Glück", "Fortuna", "Удача"),
    ("Scavenger", "수집가", "収集家", "拾荒者", "拾荒者", "Récupérateur", "Carroñero", "Sammler", "Catador", "Собиратель"),
    ("Alchemy", "연금술", "錬金術", "炼金术", "煉金術", "Alchimie", "Alquimia", "Alchemie", "Alquimia", "Алхимия"),
    ("Endurance", "인내", "忍耐", "耐力", "耐力", "Endurance", "Aguante", "Ausdauer", "Resistência física", "Выносливость"),
    ("Warding", "수호", "守護", "守护", "守護", "Protection", "Amparo", "Abwehr", "Amparo", "Защита от чар"),
    ("Arcane Sight", "비전의 눈", "秘術の眼", "奥术之眼", "奧術之眼", "Vision arcanique", "Visión arcana", "Arkane Sicht", "Visão arcana", "Тайное зрение"),
    ("Focus", "집중", "集中", "专注", "專注", "Concentration", "Concentración", "Fokus", "Foco", "Сосредоточение"),
    ("Haste", "가속", "加速", "急速", "急速", "Hâte", "Presteza", "Eile", "Pressa", "Ускорение"),
    ("Insight", "통찰", "洞察", "洞察", "洞察", "Perspicacité", "Perspicacia", "Einsicht", "Perspicácia", "Прозорливость"),
    ("Ruin", "파멸", "破滅", "毁灭", "毀滅", "Ruine", "Ruina", "Verderben", "Ruína", "Погибель"),
    ("Echo", "메아리", "残響", "回响", "回響", "Écho", "Eco", "Widerhall", "Eco", "Эхо"),
    ("Strength", "완력", "剛力", "蛮力", "蠻力", "Force", "Fuerza", "Stärke", "Força", "Сила"),
    ("Agility", "민첩함", "敏捷", "灵巧", "靈巧", "Agilité", "Agilidad", "Gewandtheit", "Agilidade", "Ловкость"),
    ("Intellect", "지성", "知性", "睿智", "睿智", "Intellect", "Intelecto", "Intellekt", "Intelecto", "Интеллект"),
    ("Stamina", "지구력", "持久力", "持久", "持久", "Constitution", "Resistencia", "Konstitution", "Vigor físico", "Телосложение"),
    ("Wisdom", "지혜", "知恵", "智慧", "智慧", "Sagesse", "Sabiduría", "Weisheit", "Sabedoria", "Мудрость"),
    ("Regeneration", "재생", "再生", "再生", "再生", "Régénération", "Regeneración", "Erneuerung", "Regeneração", "Восстановление"),
    ("Ember Ward", "불씨 결계", "残り火の結界", "余烬结界", "餘燼結界", "Égide de braise", "Égida de brasas", "Glutbann", "Égide de brasas", "Оберег углей"),
    ("Ashen Ward", "잿빛 결계", "灰の結界", "灰烬结界", "灰燼結界", "Égide de cendre", "Égida de ceniza", "Aschenbann", "Égide de cinzas", "Оберег пепла"),
]

# Tier words of the materials, each with its gendered forms where the
# language needs them: French, Spanish and Portuguese (m, f) and Russian (m, f, n, pl).
TIERS = [
    dict(en="Crude", ko="조잡한", ja="粗い", zh="粗糙", tw="粗糙", fr=("brut", "brute"), es=("tosco", "tosca"), de="Roh", pt=("bruto", "bruta"), ru=("Грубый", "Грубая", "Грубое", "Грубые")),
    dict(en="Fine", ko="고운", ja="上質な", zh="精良", tw="精良", fr=("fin", "fine"), es=("fino", "fina"), de="Fein", pt=("fino", "fina"), ru=("Добротный", "Добротная", "Добротное", "Добротные")),
    dict(en="Pure", ko="순수한", ja="純粋な", zh="纯净", tw="純淨", fr=("pur", "pure"), es=("puro", "pura"), de="Rein", pt=("puro", "pura"), ru=("Чистый", "Чистая", "Чистое", "Чистые")),
    dict(en="Perfect", ko="완벽한", ja="完璧な", zh="完美", tw="完美", fr=("parfait", "parfaite"), es=("perfecto", "perfecta"), de="Edel", pt=("perfeito", "perfeita"), ru=("Безупречный", "Безупречная", "Безупречное", "Безупречные")),
    dict(en="Ancient", ko="고대의", ja="古代の", zh="远古", tw="遠古", fr=("ancien", "ancienne"), es=("antiguo", "antigua"), de="Ur", pt=("antigo", "antiga"), ru=("Древний", "Древняя", "Древнее", "Древние")),
    dict(en="Divine", ko="신성한", ja="神聖な", zh="神圣", tw="神聖", fr=("divin", "divine"), es=("divino", "divina"), de="Götter", pt=("divino", "divina"), ru=("Божественный", "Божественная", "Божественное", "Божественные")),
]

# Material nouns with their genders: fr, es, pt in m/f; ru in m/f/n/pl.
MAT_NOUNS = {
    "ore": dict(en="Ore", ko="광석", ja="鉱石", zh="矿石", tw="礦石", fr=("Minerai", "m"), es=("Mineral", "m"), de="erz", pt=("Minério", "m"), ru=("руда", "f")),
    "hide": dict(en="Hide", ko="가죽", ja="毛皮", zh="兽皮", tw="獸皮", fr=("Peau", "f"), es=("Piel", "f"), de="fell", pt=("Pele", "f"), ru=("шкура", "f")),
    "thread": dict(en="Thread", ko="실", ja="糸", zh="丝线", tw="絲線", fr=("Fil", "m"), es=("Hilo", "m"), de="garn", pt=("Fio", "m"), ru=("нить", "f")),
    "fang": dict(en="Fang", ko="송곳니", ja="牙", zh="獠牙", tw="獠牙", fr=("Croc", "m"), es=("Colmillo", "m"), de="zahn", pt=("Presa", "f"), ru=("клык", "m")),
    "scale": dict(en="Scale", ko="비늘", ja="鱗", zh="鳞片", tw="鱗片", fr=("Écaille", "f"), es=("Escama", "f"), de="schuppe", pt=("Escama", "f"), ru=("чешуя", "f")),
    "fragment": dict(en="Fragment", ko="파편", ja="欠片", zh="碎片", tw="碎片", fr=("Fragment", "m"), es=("Fragmento", "m"), de="splitter", pt=("Fragmento", "m"), ru=("осколок", "m")),
    "gem": dict(en="Gem", ko="보석", ja="宝石", zh="宝石", tw="寶石", fr=("Gemme", "f"), es=("Gema", "f"), de="edelstein", pt=("Gema", "f"), ru=("самоцвет", "m")),
    "dust": dict(en="Dust", ko="가루", ja="粉", zh="粉末", tw="粉末", fr=("Poudre", "f"), es=("Polvo", "m"), de="staub", pt=("Pó", "m"), ru=("пыль", "f")),
    "link": dict(en="Chain Link", ko="사슬 고리", ja="鎖環", zh="链环", tw="鏈環", fr=("Maillon", "m"), es=("Eslabón", "m"), de="kettenglied", pt=("Elo", "m"), ru=("звено", "n")),
    "essence": dict(en="Essence", ko="정수", ja="エッセンス", zh="精华", tw="精華", fr=("Essence", "f"), es=("Esencia", "f"), de="essenz", pt=("Essência", "f"), ru=("эссенция", "f")),
    "core": dict(en="Core", ko="핵", ja="核", zh="核心", tw="核心", fr=("Noyau", "m"), es=("Núcleo", "m"), de="kern", pt=("Núcleo", "m"), ru=("ядро", "n")),
    "crest": dict(en="Crest", ko="문양석", ja="紋石", zh="纹石", tw="紋石", fr=("Blason", "m"), es=("Blasón", "m"), de="wappenstein", pt=("Brasão", "m"), ru=("герб", "m")),
    "heart": dict(en="Heart", ko="심장", ja="心臓", zh="之心", tw="之心", fr=("Cœur", "m"), es=("Corazón", "m"), de="herz", pt=("Coração", "m"), ru=("сердце", "n")),
    "dye": dict(en="Dye", ko="염료", ja="染料", zh="染料", tw="染料", fr=("Teinture", "f"), es=("Tinte", "m"), de="farbe", pt=("Tintura", "f"), ru=("краска", "f")),
    "prism": dict(en="Prism", ko="프리즘", ja="プリズム", zh="棱晶", tw="稜晶", fr=("Prisme", "m"), es=("Prisma", "m"), de="prisma", pt=("Prisma", "m"), ru=("призма", "f")),
    "glyph": dict(en="Glyph Stone", ko="문자석", ja="刻印石", zh="符石", tw="符石", fr=("Pierre gravée", "f"), es=("Piedra grabada", "f"), de="glyphenstein", pt=("Pedra gravada", "f"), ru=("камень глифов", "m")),
    "spirit": dict(en="Spirit Shard", ko="영혼 조각", ja="霊片", zh="灵魂碎片", tw="靈魂碎片", fr=("Éclat d'esprit", "m"), es=("Esquirla espiritual", "f"), de="geistsplitter", pt=("Lasca espiritual", "f"), ru=("осколок духа", "m")),
}

# Materials with a name of their own.
MAT_SPECIAL = {
    17: ("Ember Shard", "불씨 조각", "残り火の欠片", "余烬碎片", "餘燼碎片", "Éclat de braise", "Esquirla de brasas", "Glutsplitter", "Lasca de brasas", "Осколок углей"),
    18: ("Frost Shard", "서리 조각", "霜の欠片", "寒霜碎片", "寒霜碎片", "Éclat de givre", "Esquirla de escarcha", "Frostsplitter", "Lasca de geada", "Осколок инея"),
    19: ("Storm Shard", "폭풍 조각", "嵐の欠片", "风暴碎片", "風暴碎片", "Éclat d'orage", "Esquirla de tormenta", "Sturmsplitter", "Lasca da tempestade", "Осколок бури"),
    20: ("Warden Seal", "파수꾼의 인장", "守り人の印", "守望者印章", "守望者印章", "Sceau du gardien", "Sello del guardián", "Wächtersiegel", "Selo do guardião", "Печать стража"),
    61: ("Whetstone", "숫돌", "砥石", "磨刀石", "磨刀石", "Pierre à aiguiser", "Piedra de afilar", "Wetzstein", "Pedra de amolar", "Точильный камень"),
    62: ("Skill Tome", "스킬서", "スキルの書", "技能之书", "技能之書", "Grimoire de compétence", "Tomo de habilidad", "Fertigkeitsbuch", "Tomo de habilidade", "Книга умений"),
    63: ("Vigor Crystal", "활력 수정", "活力の結晶", "活力水晶", "活力水晶", "Cristal de vigueur", "Cristal de vigor", "Kraftkristall", "Cristal de vigor", "Кристалл бодрости"),
    64: ("Gold Nugget", "금덩이", "金塊", "金块", "金塊", "Pépite d'or", "Pepita de oro", "Goldklumpen", "Pepita de ouro", "Золотой самородок"),
    65: ("Lucky Coin", "행운의 동전", "幸運の硬貨", "幸运硬币", "幸運硬幣", "Pièce porte-bonheur", "Moneda de la suerte", "Glücksmünze", "Moeda da sorte", "Счастливая монета"),
    81: ("Festival Lantern", "축제 등불", "祭りの灯籠", "节日灯笼", "節日燈籠", "Lanterne de fête", "Farol festivo", "Festlaterne", "Lanterna festiva", "Праздничный фонарь"),
    88: ("Totem Piece", "토템 조각", "トーテムの欠片", "图腾碎片", "圖騰碎片", "Morceau de totem", "Pieza de tótem", "Totemstück", "Peça de totem", "Часть тотема"),
    89: ("Soul Fragment", "영혼 파편", "魂の欠片", "灵魂残片", "靈魂殘片", "Fragment d'âme", "Fragmento de alma", "Seelenfragment", "Fragmento de alma", "Обрывок души"),
    90: ("Sky Feather", "하늘 깃털", "天空の羽", "天空之羽", "天空之羽", "Plume céleste", "Pluma celeste", "Himmelsfeder", "Pena celeste", "Небесное перо"),
    91: ("Weapon Chest", "무기 상자", "武器の箱", "武器宝箱", "武器寶箱", "Coffre d'armes", "Cofre de armas", "Waffentruhe", "Baú de armas", "Сундук с оружием"),
    92: ("Armor Chest", "방어구 상자", "防具の箱", "防具宝箱", "防具寶箱", "Coffre de protections", "Cofre de protecciones", "Rüstungstruhe", "Baú de proteções", "Сундук с доспехами"),
    93: ("Accessory Chest", "장신구 상자", "アクセサリーの箱", "饰品宝箱", "飾品寶箱", "Coffre d'accessoires", "Cofre de accesorios", "Schmucktruhe", "Baú de acessórios", "Сундук с украшениями"),
    94: ("Totem Chest", "토템 상자", "トーテムの箱", "图腾宝箱", "圖騰寶箱", "Coffre de totems", "Cofre de tótems", "Totemtruhe", "Baú de totens", "Сундук с тотемами"),
    95: ("Treasure Key", "보물 열쇠", "宝の鍵", "宝藏钥匙", "寶藏鑰匙", "Clé au trésor", "Llave del tesoro", "Schatzschlüssel", "Chave do tesouro", "Ключ от сокровищ"),
}

QUICK_QUEST = ("Quick Quest {n}", "빠른 퀘스트 {n}", "クイッククエスト{n}", "快速任务{n}", "快速任務{n}", "Quête éclair {n}", "Misión rápida {n}", "Schnellauftrag {n}", "Missão rápida {n}", "Быстрое задание {n}")

ADVENTURER_TIERS = (
    None,
    ("Hard", "어려움", "ハード", "困难", "困難", "Difficile", "Difícil", "Schwer", "Difícil", "Сложно"),
    ("Hell", "지옥", "地獄", "地狱", "地獄", "Enfer", "Infierno", "Hölle", "Inferno", "Ад"),
)

UNKNOWN = ("Unknown", "알 수 없음", "不明", "未知", "未知", "Inconnu", "Desconocido", "Unbekannt", "Desconhecido", "Неизвестно")
