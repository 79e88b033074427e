"""The lobby's scene objects and the shell: the settings panel's title, the first level's mark,
the hero stand, the option guide, the Korean rating line and the way back from scenes still
being made."""

TEXTS = {
    3450: ("Settings", "설정", "設定", "设置", "設定", "Paramètres", "Ajustes", "Einstellungen", "Configurações", "Настройки"),
    3451: ("Stat point!", "스탯 포인트!", "ステータスポイント!", "属性点!", "屬性點!", "Point de stat !", "¡Punto de estadística!", "Statuspunkt!", "Ponto de atributo!", "Очко навыков!"),
    3452: ("Drag to turn", "드래그해서 회전", "ドラッグで回転", "拖动旋转", "拖動旋轉", "Glisser pour tourner", "Arrastra para girar", "Ziehen zum Drehen", "Arraste para girar", "Тяните для поворота"),
    3453: ("Option guide", "옵션 안내", "オプション案内", "选项说明", "選項說明", "Guide des options", "Guía de opciones", "Optionsführer", "Guia de opções", "Справка по свойствам"),
    3454: ("Special options", "특수 옵션", "特殊オプション", "特殊选项", "特殊選項", "Options spéciales", "Opciones especiales", "Spezialoptionen", "Opções especiais", "Особые свойства"),
    3455: ("Rated 12+ by the Game Rating and Administration Committee", "게임물관리위원회 12세 이용가", "12歳以上対象(韓国)", "韩国12岁以上适用", "韓國12歲以上適用", "Classé 12+ (Corée)", "Clasificado 12+ (Corea)", "Ab 12 (Korea)", "Classificação 12+ (Coreia)", "Рейтинг 12+ (Корея)"),
    3456: ("Back to the lobby", "로비로", "ロビーへ", "返回大厅", "返回大廳", "Retour au salon", "Volver al vestíbulo", "Zurück zur Lobby", "Voltar ao saguão", "В лобби"),
    3457: ("This part of the game is still being made.", "아직 준비 중인 곳입니다.", "ここはまだ準備中です。", "此处仍在制作中。", "此處仍在製作中。", "Cette partie du jeu est encore en préparation.", "Esta parte del juego aún se está preparando.", "Dieser Teil des Spiels entsteht noch.", "Esta parte do jogo ainda está sendo feita.", "Эта часть игры ещё готовится."),
    3458: ("Shop", "상점", "ショップ", "商店", "商店", "Boutique", "Tienda", "Laden", "Loja", "Магазин"),
}
