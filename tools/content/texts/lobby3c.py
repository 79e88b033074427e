"""Interface texts of the lobby's information panels: the stat sheet's headers and captions,
the currency panel's boxes, the full top bar and the chapter frame."""

TEXTS = {
    3400: ("Attack", "공격", "攻撃", "攻击", "攻擊", "Attaque", "Ataque", "Angriff", "Ataque", "Атака"),
    3401: ("Wallet", "보유 재화", "所持品", "持有货币", "持有貨幣", "Porte-monnaie", "Cartera", "Geldbörse", "Carteira", "Кошелёк"),
    3402: ("Magic Crit Chance", "마법 치명 확률", "魔法クリ率", "魔法暴击率", "魔法暴擊率", "Critique magique", "Crítico mágico", "Magie-Krit-Chance", "Crítico mágico", "Шанс маг. крита"),
    3403: ("Magic Crit Damage", "마법 치명 피해", "魔法クリダメ", "魔法暴击伤害", "魔法暴擊傷害", "Dégâts crit. mag.", "Daño crít. mág.", "Magie-Krit-Schaden", "Dano crít. mág.", "Урон маг. крита"),
    3404: ("Health Boost", "체력 증가", "体力増加", "生命加成", "生命加成", "Bonus de vie", "Bonus de vida", "Lebensbonus", "Bônus de vida", "Бонус здоровья"),
    3405: ("Block", "막기", "ブロック", "格挡", "格擋", "Blocage", "Bloqueo", "Block", "Bloqueio", "Блок"),
    3406: ("Experience Gain", "경험치 획득", "経験値獲得", "经验获取", "經驗獲取", "Gain d'expérience", "Ganancia de exp.", "Erfahrungsgewinn", "Ganho de exp.", "Получение опыта"),
    3407: ("All Conditions", "모든 상태 이상", "全状態異常", "所有异常", "所有異常", "Tous les états", "Todos los estados", "Alle Zustände", "Todos os estados", "Все состояния"),
    3408: ("Weapon Box", "무기 상자", "武器箱", "武器箱", "武器箱", "Coffre d'arme", "Caja de arma", "Waffenkiste", "Caixa de arma", "Ящик оружия"),
    3409: ("Armour Box", "방어구 상자", "防具箱", "防具箱", "防具箱", "Coffre d'armure", "Caja de armadura", "Rüstungskiste", "Caixa de armadura", "Ящик брони"),
    3410: ("Jewel Box", "장신구 상자", "装飾品箱", "饰品箱", "飾品箱", "Coffre à bijoux", "Joyero", "Schmuckkiste", "Porta-joias", "Шкатулка"),
    3411: ("Gains", "획득", "獲得", "收益", "收益", "Gains", "Ganancias", "Erträge", "Ganhos", "Добыча"),
    3412: ("Stages", "스테이지", "ステージ", "关卡", "關卡", "Niveaux", "Fases", "Stufen", "Fases", "Этапы"),
    3413: ("Next", "다음", "次", "下一关", "下一關", "Suivant", "Siguiente", "Nächste", "Próxima", "Далее"),
}
