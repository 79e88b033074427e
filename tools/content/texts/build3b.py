"""Texts of the select-and-equip panels, the codex and the skin sets (ids 3200-3299)."""

TEXTS = {
    3200: ("Not obtained", "미획득", "未入手", "未获得", "未獲得", "Non obtenu", "No obtenido", "Nicht erhalten", "Não obtido", "Не получено"),
    3201: ("Every owned pet adds", "보유한 모든 펫", "所持ペット全体", "所有已拥有宠物", "所有已擁有寵物", "Chaque familier possédé", "Cada mascota obtenida", "Jeder Begleiter im Besitz", "Cada mascote obtido", "Каждый питомец даёт"),
    3202: ("Every owned skin adds", "보유한 모든 스킨", "所持スキン全体", "所有已拥有外观", "所有已擁有外觀", "Chaque apparence possédée", "Cada aspecto obtenido", "Jedes Aussehen im Besitz", "Cada visual obtido", "Каждый облик даёт"),
    3203: ("Damage when worn", "장착 시 피해", "装備時ダメージ", "装备时伤害", "裝備時傷害", "Dégâts équipé", "Daño equipado", "Schaden angelegt", "Dano equipado", "Урон при ношении"),
    3204: ("Attack speed when worn", "장착 시 공격 속도", "装備時攻撃速度", "装备时攻速", "裝備時攻速", "Vitesse équipé", "Velocidad equipado", "Tempo angelegt", "Velocidade equipado", "Скорость при ношении"),
    3205: ("Options while worn", "장착 효과", "装備効果", "装备效果", "裝備效果", "Effets équipé", "Efectos equipado", "Wirkung angelegt", "Efeitos equipado", "Эффекты при ношении"),
    3206: ("Owned", "보유", "所持", "已拥有", "已擁有", "Possédés", "Obtenidos", "Im Besitz", "Obtidos", "Есть"),
    3207: ("Codex", "도감", "図鑑", "图鉴", "圖鑑", "Codex", "Códice", "Kodex", "Códice", "Кодекс"),
    3208: ("Skin Sets", "스킨 세트", "スキンセット", "外观套装", "外觀套裝", "Ensembles", "Conjuntos", "Sets", "Conjuntos", "Наборы"),
    3209: ("Set bonus (shown only)", "세트 효과 (표시만)", "セット効果（表示のみ）", "套装效果（仅显示）", "套裝效果（僅顯示）", "Bonus d'ensemble (affiché)", "Bono de conjunto (solo visual)", "Setbonus (nur Anzeige)", "Bônus de conjunto (só exibido)", "Бонус набора (только показ)"),
    3210: ("Charms owned", "보유 부적", "所持お守り", "已拥有护符", "已擁有護符", "Talismans possédés", "Talismanes obtenidos", "Amulette im Besitz", "Talismãs obtidos", "Обереги в наличии"),
    3211: ("All collections", "모든 컬렉션", "全コレクション", "全部收集", "全部收集", "Toutes les collections", "Todas las colecciones", "Alle Sammlungen", "Todas as coleções", "Все коллекции"),
    3212: ("Monsters", "몬스터", "モンスター", "怪物", "怪物", "Monstres", "Monstruos", "Monster", "Monstros", "Монстры"),
    3213: ("Materials", "재료", "素材", "材料", "材料", "Matériaux", "Materiales", "Materialien", "Materiais", "Материалы"),
    3214: ("Gloves", "장갑", "手袋", "手套", "手套", "Gants", "Guantes", "Handschuhe", "Luvas", "Перчатки"),
    3215: ("Bombs", "폭탄", "爆弾", "炸弹", "炸彈", "Bombes", "Bombas", "Bomben", "Bombas", "Бомбы"),
    3216: ("Armours", "갑옷", "鎧", "铠甲", "鎧甲", "Armures", "Armaduras", "Panzer", "Armaduras", "Латы"),
    3217: ("Tap a cell to see the item", "칸을 눌러 아이템 보기", "マスをタップして確認", "点击格子查看物品", "點擊格子查看物品", "Touchez une case pour voir l'objet", "Toca una casilla para ver el objeto", "Tippe auf ein Feld für den Gegenstand", "Toque numa casa para ver o item", "Нажмите на ячейку"),
    3220: ("Totem bonuses", "토템 효과", "トーテム効果", "图腾效果", "圖騰效果", "Bonus des totems", "Bonos de tótems", "Totem-Boni", "Bônus de totens", "Бонусы тотемов"),
}
