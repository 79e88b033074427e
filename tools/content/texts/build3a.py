"""The artifact panel's pages of the artifacts, Tb, souls, wings, sword souls and runes."""

TEXTS = {
    3100: ("Attack", "공격력", "攻撃力", "攻击力", "攻擊力", "Attaque", "Ataque", "Angriff", "Ataque", "Атака"),
    3101: ("Hit Points", "체력", "体力", "生命值", "生命值", "Points de vie", "Puntos de vida", "Lebenspunkte", "Pontos de vida", "Здоровье"),
    3102: ("Take Off", "해제", "外す", "卸下", "卸下", "Retirer", "Quitar", "Ablegen", "Remover", "Снять"),
    3103: ("Buy", "구매", "購入", "购买", "購買", "Acheter", "Comprar", "Kaufen", "Comprar", "Купить"),
    3104: ("Not Owned", "미보유", "未所持", "未拥有", "未擁有", "Non possédé", "No obtenido", "Nicht im Besitz", "Não obtido", "Не получено"),
    3105: ("Active", "활성", "有効", "生效中", "生效中", "Actif", "Activo", "Aktiv", "Ativo", "Активно"),
    3106: ("To Crafting", "제작으로", "製作へ", "前往制作", "前往製作", "Vers la forge", "Ir a fabricar", "Zur Fertigung", "Ir para criação", "К созданию"),
    3107: ("Not for Sale", "판매 안 함", "非売品", "非卖品", "非賣品", "Pas à vendre", "No está a la venta", "Unverkäuflich", "Não está à venda", "Не продаётся"),
    3108: ("Pieces", "조각", "かけら", "碎片", "碎片", "Fragments", "Fragmentos", "Splitter", "Fragmentos", "Осколки"),
    3109: ("Held", "보유", "所持", "持有", "持有", "Possédé", "Tienes", "Besitz", "Possui", "Есть"),
    3110: ("Buffs", "버프", "バフ", "增益", "增益", "Bonus", "Mejoras", "Stärkungen", "Bônus", "Усиления"),
}
