"""Interface texts of the online services: the leaderboard and achievement screens and the
options panel's data panel (the cloud save slot)."""

TEXTS = {
    2600: ("Achievements", "업적", "実績", "成就", "成就", "Succès", "Logros", "Erfolge", "Conquistas", "Достижения"),
    2601: ("Best Chapter", "최고 챕터", "最高チャプター", "最高章节", "最高章節", "Meilleur chapitre", "Mejor capítulo", "Bestes Kapitel", "Melhor capítulo", "Лучшая глава"),
    2602: ("Highest Totem", "최고 토템", "最高のトーテム", "最高图腾", "最高圖騰", "Meilleur totem", "Mejor tótem", "Höchstes Totem", "Melhor totem", "Лучший тотем"),
    2603: ("Hero Level", "영웅 레벨", "英雄レベル", "英雄等级", "英雄等級", "Niveau du héros", "Nivel del héroe", "Heldenstufe", "Nível do herói", "Уровень героя"),
    2604: ("Reach level 10", "레벨 10 달성", "レベル10到達", "达到10级", "達到10級", "Atteindre le niveau 10", "Alcanza el nivel 10", "Erreiche Stufe 10", "Alcance o nível 10", "Достичь 10 уровня"),
    2605: ("Reach level 20", "레벨 20 달성", "レベル20到達", "达到20级", "達到20級", "Atteindre le niveau 20", "Alcanza el nivel 20", "Erreiche Stufe 20", "Alcance o nível 20", "Достичь 20 уровня"),
    2606: ("Reach level 30", "레벨 30 달성", "レベル30到達", "达到30级", "達到30級", "Atteindre le niveau 30", "Alcanza el nivel 30", "Erreiche Stufe 30", "Alcance o nível 30", "Достичь 30 уровня"),
    2607: ("Reach level 40", "레벨 40 달성", "レベル40到達", "达到40级", "達到40級", "Atteindre le niveau 40", "Alcanza el nivel 40", "Erreiche Stufe 40", "Alcance o nível 40", "Достичь 40 уровня"),
    2608: ("Reach level 50", "레벨 50 달성", "レベル50到達", "达到50级", "達到50級", "Atteindre le niveau 50", "Alcanza el nivel 50", "Erreiche Stufe 50", "Alcance o nível 50", "Достичь 50 уровня"),
    2609: ("Unlocked", "달성", "達成", "已达成", "已達成", "Obtenu", "Conseguido", "Erreicht", "Obtida", "Получено"),
    2610: ("Locked", "미달성", "未達成", "未达成", "未達成", "Verrouillé", "Bloqueado", "Gesperrt", "Bloqueada", "Не получено"),
    2611: ("No score yet", "기록 없음", "記録なし", "暂无记录", "暫無記錄", "Pas encore de score", "Aún sin puntuación", "Noch kein Ergebnis", "Ainda sem pontuação", "Пока нет результата"),
    2612: ("Cloud Save", "클라우드 저장", "クラウドセーブ", "云存档", "雲端存檔", "Sauvegarde en ligne", "Guardado en la nube", "Cloud-Speicher", "Salvamento na nuvem", "Облачное сохранение"),
    2613: ("Save", "저장", "セーブ", "保存", "儲存", "Sauvegarder", "Guardar", "Speichern", "Salvar", "Сохранить"),
    2614: ("Load", "불러오기", "ロード", "读取", "讀取", "Charger", "Cargar", "Laden", "Carregar", "Загрузить"),
    2615: ("Back", "뒤로", "戻る", "返回", "返回", "Retour", "Volver", "Zurück", "Voltar", "Назад"),
    2616: ("Sign in", "로그인", "サインイン", "登录", "登入", "Se connecter", "Iniciar sesión", "Anmelden", "Entrar", "Войти"),
    2617: ("Not signed in", "로그인하지 않음", "未サインイン", "未登录", "未登入", "Non connecté", "Sin sesión", "Nicht angemeldet", "Não conectado", "Вход не выполнен"),
    2618: ("Copy this game to the cloud slot. A copy already there is replaced.", "이 게임을 클라우드 슬롯에 복사합니다. 기존 사본은 교체됩니다.", "このゲームをクラウドスロットにコピーします。既存のコピーは置き換えられます。", "将本游戏复制到云存档位。已有的副本会被替换。", "將本遊戲複製到雲端存檔位。已有的副本會被取代。", "Copie cette partie dans l'emplacement en ligne. La copie déjà présente est remplacée.", "Copia esta partida en la ranura de la nube. La copia que ya hay se sustituye.", "Kopiert dieses Spiel in den Cloud-Platz. Eine vorhandene Kopie wird ersetzt.", "Copia este jogo para o espaço na nuvem. A cópia que já estiver lá é substituída.", "Копирует эту игру в облачный слот. Прежняя копия заменяется."),
    2619: ("Replace this game with the copy in the cloud slot.", "이 게임을 클라우드 슬롯의 사본으로 교체합니다.", "このゲームをクラウドスロットのコピーで置き換えます。", "用云存档位中的副本替换本游戏。", "用雲端存檔位中的副本取代本遊戲。", "Remplace cette partie par la copie en ligne.", "Sustituye esta partida por la copia de la nube.", "Ersetzt dieses Spiel durch die Kopie im Cloud-Platz.", "Substitui este jogo pela cópia na nuvem.", "Заменяет эту игру копией из облачного слота."),
    2620: ("Restored today", "오늘 불러옴", "本日ロード済み", "今日已读取", "今日已讀取", "Restauré aujourd'hui", "Restaurado hoy", "Heute geladen", "Restaurado hoje", "Загружено сегодня"),
    2621: ("Not restored today", "오늘 불러오지 않음", "本日未ロード", "今日未读取", "今日未讀取", "Pas restauré aujourd'hui", "Sin restaurar hoy", "Heute nicht geladen", "Não restaurado hoje", "Сегодня не загружалось"),
    2622: ("Ready", "준비 완료", "準備完了", "已就绪", "已就緒", "Prêt", "Listo", "Bereit", "Pronto", "Готово"),
    2623: ("Next load in", "다음 불러오기까지", "次のロードまで", "距下次读取", "距下次讀取", "Prochain chargement dans", "Próxima carga en", "Nächstes Laden in", "Próximo carregamento em", "До загрузки"),
    # the free-reward popup, opened from the data panel
    2624: ("Free rewards", "무료 보상", "無料報酬", "免费奖励", "免費獎勵", "Récompenses gratuites", "Recompensas gratis", "Gratis-Belohnungen", "Recompensas grátis", "Бесплатные награды"),
    2625: ("Every free reward button pays its reward at once. No advertisement is ever shown.", "모든 무료 보상 버튼은 보상을 즉시 지급합니다. 광고는 표시되지 않습니다.", "無料報酬のボタンは押すとすぐに報酬を受け取れます。広告は一切表示されません。", "每个免费奖励按钮都会立即发放奖励。不会显示任何广告。", "每個免費獎勵按鈕都會立即發放獎勵。不會顯示任何廣告。", "Chaque bouton de récompense gratuite la donne aussitôt. Aucune publicité n'est jamais affichée.", "Cada botón de recompensa gratis la entrega al instante. Nunca se muestra publicidad.", "Jede Gratis-Belohnung wird sofort ausgezahlt. Es wird nie Werbung gezeigt.", "Cada botão de recompensa grátis paga na hora. Nenhum anúncio é exibido.", "Каждая кнопка бесплатной награды выдаёт её сразу. Реклама никогда не показывается."),
}
