"""Feedback of the equipment screen and the draw machine: why an action was refused, and what a merge made."""

TEXTS = {
    3300: ("Not enough copies to upgrade", "강화할 장비가 부족합니다", "強化に必要な装備が足りません", "强化所需装备不足", "強化所需裝備不足", "Pas assez d'exemplaires pour améliorer", "No tienes suficientes copias para mejorar", "Nicht genug Exemplare zum Verbessern", "Cópias insuficientes para melhorar", "Недостаточно копий для улучшения"),
    3301: ("Not enough copies to merge", "합성할 장비가 부족합니다", "合成に必要な装備が足りません", "合成所需装备不足", "合成所需裝備不足", "Pas assez d'exemplaires pour fusionner", "No tienes suficientes copias para combinar", "Nicht genug Exemplare zum Verschmelzen", "Cópias insuficientes para fundir", "Недостаточно копий для слияния"),
    3302: ("Already at the highest level", "이미 최고 레벨입니다", "すでに最大レベルです", "已达到最高等级", "已達到最高等級", "Déjà au niveau maximum", "Ya está en el nivel máximo", "Bereits auf der höchsten Stufe", "Já está no nível máximo", "Уже максимальный уровень"),
    3303: ("This is the last item of its kind", "마지막 단계의 장비입니다", "この種類の最後の装備です", "这是该类的最后一件装备", "這是該類的最後一件裝備", "C'est le dernier objet de ce type", "Es el último objeto de su tipo", "Das ist der letzte Gegenstand dieser Art", "Este é o último item do tipo", "Это последний предмет этого вида"),
    3304: ("Merged into", "합성 완료:", "合成完了:", "合成获得:", "合成獲得:", "Fusionné en", "Combinado en", "Verschmolzen zu", "Fundido em", "Получено слиянием:"),
    3305: ("Not enough gems", "보석이 부족합니다", "ジェムが足りません", "宝石不足", "寶石不足", "Pas assez de gemmes", "No tienes suficientes gemas", "Nicht genug Edelsteine", "Gemas insuficientes", "Недостаточно самоцветов"),
    3306: ("Not enough draw boxes", "뽑기 상자가 부족합니다", "ガチャボックスが足りません", "抽取箱不足", "抽取箱不足", "Pas assez de boîtes de tirage", "No tienes suficientes cajas de sorteo", "Nicht genug Ziehungskisten", "Caixas de sorteio insuficientes", "Недостаточно ящиков призыва"),
    3307: ("Not enough B-coins", "B코인이 부족합니다", "Bコインが足りません", "B币不足", "B幣不足", "Pas assez de B-coins", "No tienes suficientes B-coins", "Nicht genug B-Coins", "B-coins insuficientes", "Недостаточно B-монет"),
}
