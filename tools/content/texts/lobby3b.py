"""Interface texts of the lobby shell: the options' game tab (switches, language, links, the
roads out of the lobby) and the developer panel of a debug build."""

TEXTS = {
    3000: ("Game", "게임", "ゲーム", "游戏", "遊戲", "Jeu", "Juego", "Spiel", "Jogo", "Игра"),
    3001: ("Auto boss fight", "자동 보스전", "自動ボス戦", "自动挑战首领", "自動挑戰首領", "Boss automatique", "Jefe automático", "Auto-Bosskampf", "Chefe automático", "Автобой с боссом"),
    3002: ("Damage numbers", "피해 숫자", "ダメージ表示", "伤害数字", "傷害數字", "Chiffres de dégâts", "Números de daño", "Schadenszahlen", "Números de dano", "Числа урона"),
    3003: ("Blood", "피 효과", "流血表現", "流血效果", "流血效果", "Sang", "Sangre", "Blut", "Sangue", "Кровь"),
    3004: ("Off", "끄기", "オフ", "关", "關", "Non", "No", "Aus", "Não", "Выкл."),
    3005: ("On", "켜기", "オン", "开", "開", "Oui", "Sí", "Ein", "Sim", "Вкл."),
    3006: ("Language", "언어", "言語", "语言", "語言", "Langue", "Idioma", "Sprache", "Idioma", "Язык"),
    3007: ("Community", "커뮤니티", "コミュニティ", "社区", "社群", "Communauté", "Comunidad", "Gemeinschaft", "Comunidade", "Сообщество"),
    3008: ("Rate the game", "평가하기", "評価する", "评价游戏", "評價遊戲", "Noter le jeu", "Valorar el juego", "Spiel bewerten", "Avaliar o jogo", "Оценить игру"),
    3009: ("Ask us", "문의하기", "お問い合わせ", "联系我们", "聯絡我們", "Nous écrire", "Escríbenos", "Frag uns", "Fale conosco", "Написать нам"),
    3010: ("Gold mine", "금광", "金鉱", "金矿", "金礦", "Mine d'or", "Mina de oro", "Goldmine", "Mina de ouro", "Золотой рудник"),
    3011: ("Game modes", "게임 모드", "ゲームモード", "游戏模式", "遊戲模式", "Modes de jeu", "Modos de juego", "Spielmodi", "Modos de jogo", "Режимы игры"),
    3012: ("Withdraw consent", "동의 철회", "同意の撤回", "撤回同意", "撤回同意", "Retirer le consentement", "Retirar el consentimiento", "Einwilligung widerrufen", "Retirar consentimento", "Отозвать согласие"),
    3013: ("Quit", "종료", "終了", "退出", "退出", "Quitter", "Salir", "Beenden", "Sair", "Выход"),
    3014: ("Version", "버전", "バージョン", "版本", "版本", "Version", "Versión", "Version", "Versão", "Версия"),
    3015: ("Developer", "개발자", "開発者", "开发者", "開發者", "Développeur", "Desarrollador", "Entwickler", "Desenvolvedor", "Разработчик"),
}
