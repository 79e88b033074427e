"""Texts of the dungeon panel's entry panels, the world map's cards and the lobby's top bar."""

TEXTS = {
    2900: ("Best damage", "최고 피해", "最高ダメージ", "最高伤害", "最高傷害", "Meilleurs dégâts", "Mejor daño", "Bester Schaden", "Melhor dano", "Лучший урон"),
    2901: ("No ticket left", "입장권 없음", "チケットなし", "没有门票", "沒有門票", "Plus de ticket", "Sin entradas", "Kein Ticket mehr", "Sem ingressos", "Нет билетов"),
    2902: ("Floor reward", "층 보상", "階層報酬", "楼层奖励", "樓層獎勵", "Récompense d'étage", "Premio de piso", "Etagenbelohnung", "Prêmio do andar", "Награда этажа"),
    2903: ("Next floor", "다음 층", "次の階", "下一层", "下一層", "Étage suivant", "Piso siguiente", "Nächste Etage", "Próximo andar", "Следующий этаж"),
    2904: ("Locked", "잠김", "ロック中", "未解锁", "未解鎖", "Verrouillé", "Bloqueado", "Gesperrt", "Bloqueado", "Закрыто"),
    2905: ("Grades", "등급", "等級", "等级", "等級", "Rangs", "Rangos", "Ränge", "Graus", "Ранги"),
    2906: ("Now", "현재", "現在", "当前", "當前", "En cours", "Actual", "Jetzt", "Atual", "Сейчас"),
}
