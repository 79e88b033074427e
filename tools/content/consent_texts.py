"""The long texts of the consent screens in the ten languages: the privacy notice,
the terms of service and the consent to the use of personal information.

Each text is a list of paragraphs per language, keyed as the scene settings key
their inline translations (ENG, KOR, JAP, CHA, CHA2, FRANCE, SPAIN, GER, POR,
RUA). make_tables.py writes them, paragraphs joined by blank lines, into
assets/texts/consent.json, which the consent scene reads.
"""

LANGUAGE_KEYS = ["ENG", "KOR", "JAP", "CHA", "CHA2", "FRANCE", "SPAIN", "GER", "POR", "RUA"]

PRIVACY_NOTICE = {
    "ENG": [
        "Emberhunt is a single-player game. This notice says what it keeps on your device "
        "and what its online features would send.",
        "What stays on this device\n"
        "• Your progress: one save record (hero, items, currencies, quests and timers), kept "
        "encrypted in the game's preference file in your user data folder.\n"
        "• Your settings: language, sound and battle options, and the choices you made on "
        "these consent screens.\n"
        "• An identifier of this installation and the game's version.\n"
        "None of this leaves the device unless you use one of the features below.",
        "What the online features would send\n"
        "• Event sheet: at start the game may download a public sheet of events and stages. "
        "The request carries only what every web request carries, such as your network address.\n"
        "• Cloud save, leaderboards and achievements: once you sign in to your platform's game "
        "services, a copy of your encrypted save record, your scores and your achievements go "
        "to your account there.\n"
        "• Coupons: a code you enter is sent with the installation identifier to be checked.\n"
        "• Reward videos: when you choose to watch one, the video service receives your network "
        "address and the type of your device.\n"
        "• Play statistics: events such as a stage cleared, without your name or contacts.",
        "Your choices\n"
        "You can withdraw this consent in the game's options; the game then asks again. "
        "Deleting the game and its data folder removes everything it stored on this device.",
    ],
    "KOR": [
        "엠버헌트는 1인용 게임입니다. 이 안내는 게임이 기기에 보관하는 정보와 온라인 기능이 "
        "전송하게 되는 정보를 설명합니다.",
        "이 기기에 보관되는 정보\n"
        "• 진행 상황: 영웅, 아이템, 재화, 퀘스트, 타이머를 담은 저장 기록 하나가 사용자 데이터 "
        "폴더의 설정 파일에 암호화되어 보관됩니다.\n"
        "• 설정: 언어, 사운드와 전투 옵션, 그리고 이 동의 화면에서 고른 항목.\n"
        "• 이 설치본의 식별자와 게임 버전.\n"
        "아래 기능을 쓰지 않는 한 이 정보는 기기 밖으로 나가지 않습니다.",
        "온라인 기능이 전송하는 정보\n"
        "• 이벤트 시트: 시작할 때 이벤트와 스테이지를 담은 공개 시트를 내려받을 수 있습니다. "
        "이 요청에는 네트워크 주소처럼 모든 웹 요청에 담기는 정보만 포함됩니다.\n"
        "• 클라우드 저장, 순위표, 업적: 플랫폼 게임 서비스에 로그인하면 암호화된 저장 기록의 "
        "사본, 점수, 업적이 그 계정으로 전송됩니다.\n"
        "• 쿠폰: 입력한 코드가 확인을 위해 설치본 식별자와 함께 전송됩니다.\n"
        "• 보상 영상: 영상을 보기로 선택하면 영상 서비스가 네트워크 주소와 기기 종류를 받습니다.\n"
        "• 플레이 통계: 스테이지 클리어 같은 이벤트가 이름이나 연락처 없이 전송됩니다.",
        "선택 사항\n"
        "게임 옵션에서 언제든지 이 동의를 철회할 수 있으며, 그러면 게임이 다시 묻습니다. "
        "게임과 데이터 폴더를 삭제하면 이 기기에 저장된 모든 정보가 지워집니다.",
    ],
    "JAP": [
        "エンバーハントは一人用のゲームです。このお知らせでは、ゲームが端末に保存する情報と、"
        "オンライン機能が送信する情報を説明します。",
        "この端末に保存される情報\n"
        "• 進行状況：英雄、アイテム、通貨、クエスト、タイマーをまとめたセーブデータが、"
        "ユーザーデータフォルダーの設定ファイルに暗号化して保存されます。\n"
        "• 設定：言語、サウンドと戦闘のオプション、この同意画面で選んだ内容。\n"
        "• このインストールの識別子とゲームのバージョン。\n"
        "下の機能を使わない限り、これらが端末の外へ出ることはありません。",
        "オンライン機能が送信する情報\n"
        "• イベントシート：起動時に、イベントとステージの公開シートをダウンロードすることが"
        "あります。この要求には、ネットワークアドレスなど、すべてのウェブ要求に含まれる情報"
        "だけが含まれます。\n"
        "• クラウドセーブ、ランキング、実績：プラットフォームのゲームサービスにサインインすると、"
        "暗号化されたセーブデータの写し、スコア、実績がそのアカウントに送られます。\n"
        "• クーポン：入力したコードが、確認のためにインストールの識別子と一緒に送られます。\n"
        "• 報酬動画：視聴を選ぶと、動画サービスがネットワークアドレスと端末の種類を受け取ります。\n"
        "• プレイ統計：ステージクリアなどのイベントが、名前や連絡先なしで送られます。",
        "選択について\n"
        "この同意はゲームのオプションでいつでも取り消せます。取り消すと、ゲームが改めて確認します。"
        "ゲームとデータフォルダーを削除すると、この端末に保存されたものはすべて消えます。",
    ],
    "CHA": [
        "余烬猎手是一款单人游戏。本声明说明游戏在你的设备上保存哪些信息，以及在线功能会发送哪些信息。",
        "保存在本设备上的信息\n"
        "• 进度：一份存档（英雄、物品、货币、任务和计时器），加密保存在用户数据文件夹的偏好设置文件中。\n"
        "• 设置：语言、声音和战斗选项，以及你在这些同意页面上的选择。\n"
        "• 本次安装的标识符和游戏版本。\n"
        "除非你使用下列功能，这些信息不会离开本设备。",
        "在线功能会发送的信息\n"
        "• 活动表：启动时游戏可能会下载一份公开的活动与关卡表。该请求只包含任何网络请求都会包含的信息，"
        "例如你的网络地址。\n"
        "• 云存档、排行榜和成就：登录平台的游戏服务后，加密存档的副本、你的分数和成就会发送到你在该处的账号。\n"
        "• 兑换码：你输入的兑换码会连同安装标识符一起发送以供核验。\n"
        "• 奖励视频：当你选择观看时，视频服务会收到你的网络地址和设备类型。\n"
        "• 游戏统计：例如通关某个关卡之类的事件，不含你的姓名或联系方式。",
        "你的选择\n"
        "你可以随时在游戏选项中撤回此同意，之后游戏会再次询问。删除游戏及其数据文件夹会清除它在本设备上保存的一切。",
    ],
    "CHA2": [
        "餘燼獵手是一款單人遊戲。本聲明說明遊戲在你的裝置上保存哪些資訊，以及線上功能會傳送哪些資訊。",
        "保存在本裝置上的資訊\n"
        "• 進度：一份存檔（英雄、物品、貨幣、任務與計時器），加密保存在使用者資料夾的偏好設定檔中。\n"
        "• 設定：語言、聲音與戰鬥選項，以及你在這些同意畫面上的選擇。\n"
        "• 本次安裝的識別碼與遊戲版本。\n"
        "除非你使用下列功能，這些資訊不會離開本裝置。",
        "線上功能會傳送的資訊\n"
        "• 活動表：啟動時遊戲可能會下載一份公開的活動與關卡表。該請求只包含任何網路請求都會包含的資訊，"
        "例如你的網路位址。\n"
        "• 雲端存檔、排行榜與成就：登入平台的遊戲服務後，加密存檔的副本、你的分數與成就會傳送到你在該處的帳號。\n"
        "• 序號：你輸入的序號會連同安裝識別碼一起傳送以供核對。\n"
        "• 獎勵影片：當你選擇觀看時，影片服務會收到你的網路位址與裝置類型。\n"
        "• 遊戲統計：例如通過某個關卡之類的事件，不含你的姓名或聯絡方式。",
        "你的選擇\n"
        "你可以隨時在遊戲選項中撤回此同意，之後遊戲會再次詢問。刪除遊戲及其資料夾會清除它在本裝置上保存的一切。",
    ],
    "FRANCE": [
        "Emberhunt est un jeu solo. Cet avis indique ce qu'il garde sur votre appareil et ce "
        "que ses fonctions en ligne enverraient.",
        "Ce qui reste sur cet appareil\n"
        "• Votre progression : une sauvegarde (héros, objets, monnaies, quêtes et minuteries), "
        "chiffrée dans le fichier de préférences du jeu, dans votre dossier de données.\n"
        "• Vos réglages : langue, son et options de combat, et les choix faits sur ces écrans "
        "de consentement.\n"
        "• Un identifiant de cette installation et la version du jeu.\n"
        "Rien de tout cela ne quitte l'appareil si vous n'utilisez pas l'une des fonctions ci-dessous.",
        "Ce que les fonctions en ligne enverraient\n"
        "• Feuille d'événements : au démarrage, le jeu peut télécharger une feuille publique "
        "d'événements et de niveaux. La requête ne contient que ce que contient toute requête "
        "web, comme votre adresse réseau.\n"
        "• Sauvegarde en ligne, classements et succès : une fois connecté aux services de jeu de "
        "votre plateforme, une copie chiffrée de votre sauvegarde, vos scores et vos succès sont "
        "envoyés sur votre compte.\n"
        "• Codes promotionnels : le code saisi est envoyé avec l'identifiant d'installation pour "
        "être vérifié.\n"
        "• Vidéos de récompense : si vous choisissez d'en regarder une, le service vidéo reçoit "
        "votre adresse réseau et le type de votre appareil.\n"
        "• Statistiques de jeu : des événements comme un niveau terminé, sans votre nom ni vos contacts.",
        "Vos choix\n"
        "Vous pouvez retirer ce consentement dans les options du jeu ; le jeu vous le redemande "
        "alors. Supprimer le jeu et son dossier de données efface tout ce qu'il a enregistré sur "
        "cet appareil.",
    ],
    "SPAIN": [
        "Emberhunt es un juego para un jugador. Este aviso explica qué guarda en tu dispositivo "
        "y qué enviarían sus funciones en línea.",
        "Lo que se queda en este dispositivo\n"
        "• Tu progreso: una partida guardada (héroe, objetos, monedas, misiones y temporizadores), "
        "cifrada en el archivo de preferencias del juego, en tu carpeta de datos.\n"
        "• Tus ajustes: idioma, sonido y opciones de combate, y lo que elegiste en estas "
        "pantallas de consentimiento.\n"
        "• Un identificador de esta instalación y la versión del juego.\n"
        "Nada de esto sale del dispositivo salvo que uses alguna de las funciones de abajo.",
        "Lo que enviarían las funciones en línea\n"
        "• Hoja de eventos: al iniciar, el juego puede descargar una hoja pública de eventos y "
        "niveles. La petición solo lleva lo que lleva cualquier petición web, como tu dirección "
        "de red.\n"
        "• Guardado en la nube, clasificaciones y logros: al iniciar sesión en los servicios de "
        "juego de tu plataforma, una copia cifrada de tu partida, tus puntuaciones y tus logros "
        "van a tu cuenta.\n"
        "• Cupones: el código que escribas se envía con el identificador de instalación para "
        "comprobarlo.\n"
        "• Vídeos de recompensa: si eliges ver uno, el servicio de vídeo recibe tu dirección de "
        "red y el tipo de dispositivo.\n"
        "• Estadísticas de juego: eventos como un nivel superado, sin tu nombre ni tus contactos.",
        "Tus opciones\n"
        "Puedes retirar este consentimiento en las opciones del juego; entonces el juego volverá "
        "a preguntar. Borrar el juego y su carpeta de datos elimina todo lo que guardó en este "
        "dispositivo.",
    ],
    "GER": [
        "Emberhunt ist ein Einzelspielerspiel. Dieser Hinweis sagt, was es auf deinem Gerät "
        "speichert und was seine Online-Funktionen senden würden.",
        "Was auf diesem Gerät bleibt\n"
        "• Dein Fortschritt: ein Spielstand (Held, Gegenstände, Währungen, Aufträge und Timer), "
        "verschlüsselt in der Einstellungsdatei des Spiels in deinem Benutzerdatenordner.\n"
        "• Deine Einstellungen: Sprache, Ton- und Kampfoptionen sowie deine Auswahl auf diesen "
        "Zustimmungsseiten.\n"
        "• Eine Kennung dieser Installation und die Version des Spiels.\n"
        "Nichts davon verlässt das Gerät, solange du keine der folgenden Funktionen nutzt.",
        "Was die Online-Funktionen senden würden\n"
        "• Ereignistabelle: beim Start lädt das Spiel eventuell eine öffentliche Tabelle mit "
        "Ereignissen und Stufen. Die Anfrage enthält nur, was jede Webanfrage enthält, etwa "
        "deine Netzwerkadresse.\n"
        "• Cloud-Speicher, Bestenlisten und Erfolge: nach der Anmeldung bei den Spieldiensten "
        "deiner Plattform gehen eine Kopie deines verschlüsselten Spielstands, deine Punkte und "
        "deine Erfolge an dein Konto dort.\n"
        "• Gutscheine: ein eingegebener Code wird zur Prüfung mit der Installationskennung gesendet.\n"
        "• Belohnungsvideos: wenn du eines ansiehst, erhält der Videodienst deine Netzwerkadresse "
        "und die Art deines Geräts.\n"
        "• Spielstatistik: Ereignisse wie eine geschaffte Stufe, ohne deinen Namen oder deine Kontakte.",
        "Deine Wahl\n"
        "Du kannst diese Zustimmung in den Optionen des Spiels widerrufen; dann fragt das Spiel "
        "erneut. Wer das Spiel und seinen Datenordner löscht, entfernt alles, was es auf diesem "
        "Gerät gespeichert hat.",
    ],
    "POR": [
        "Emberhunt é um jogo para um jogador. Este aviso diz o que ele guarda no seu dispositivo "
        "e o que as funções on-line enviariam.",
        "O que fica neste dispositivo\n"
        "• Seu progresso: um registro salvo (herói, itens, moedas, missões e temporizadores), "
        "criptografado no arquivo de preferências do jogo, na sua pasta de dados.\n"
        "• Suas configurações: idioma, som e opções de combate, e as escolhas feitas nestas "
        "telas de consentimento.\n"
        "• Um identificador desta instalação e a versão do jogo.\n"
        "Nada disso sai do dispositivo, a menos que você use uma das funções abaixo.",
        "O que as funções on-line enviariam\n"
        "• Planilha de eventos: ao iniciar, o jogo pode baixar uma planilha pública de eventos e "
        "fases. O pedido leva apenas o que todo pedido da web leva, como seu endereço de rede.\n"
        "• Salvamento na nuvem, placares e conquistas: ao entrar nos serviços de jogos da sua "
        "plataforma, uma cópia criptografada do seu registro, suas pontuações e suas conquistas "
        "vão para a sua conta.\n"
        "• Cupons: o código digitado é enviado com o identificador da instalação para ser conferido.\n"
        "• Vídeos de recompensa: quando você escolhe assistir a um, o serviço de vídeo recebe seu "
        "endereço de rede e o tipo do aparelho.\n"
        "• Estatísticas de jogo: eventos como uma fase concluída, sem seu nome ou contatos.",
        "Suas escolhas\n"
        "Você pode retirar este consentimento nas opções do jogo; o jogo então pergunta de novo. "
        "Apagar o jogo e sua pasta de dados remove tudo o que ele guardou neste dispositivo.",
    ],
    "RUA": [
        "Emberhunt — однопользовательская игра. Здесь сказано, что она хранит на вашем "
        "устройстве и что отправляли бы её сетевые функции.",
        "Что остаётся на этом устройстве\n"
        "• Ваш прогресс: одно сохранение (герой, предметы, валюты, задания и таймеры) в "
        "зашифрованном виде в файле настроек игры в папке пользовательских данных.\n"
        "• Ваши настройки: язык, звук и параметры боя, а также выбор на этих экранах согласия.\n"
        "• Идентификатор этой установки и версия игры.\n"
        "Ничто из этого не покидает устройство, если вы не пользуетесь функциями ниже.",
        "Что отправляли бы сетевые функции\n"
        "• Таблица событий: при запуске игра может загрузить открытую таблицу событий и этапов. "
        "Запрос содержит только то, что содержит любой веб-запрос, например ваш сетевой адрес.\n"
        "• Облачное сохранение, рейтинги и достижения: после входа в игровые службы платформы "
        "копия зашифрованного сохранения, ваши очки и достижения отправляются в вашу учётную запись.\n"
        "• Купоны: введённый код отправляется для проверки вместе с идентификатором установки.\n"
        "• Видео за награду: если вы решите посмотреть видео, видеосервис получит ваш сетевой "
        "адрес и тип устройства.\n"
        "• Игровая статистика: события вроде пройденного этапа, без вашего имени и контактов.",
        "Ваш выбор\n"
        "Это согласие можно отозвать в настройках игры; тогда игра спросит снова. Удаление игры "
        "и её папки данных стирает всё, что она сохранила на этом устройстве.",
    ],
}

TERMS_OF_SERVICE = {
    "ENG": [
        "1. Emberhunt is offered for personal play.\n"
        "2. Items, currencies and other game content have no money value and cannot be exchanged "
        "for money.\n"
        "3. Do not alter the game's data or use cheats, automated tools or faults of the game; a "
        "save that was altered may be reset.\n"
        "4. Updates may change the game and its rules, and events may end; changes are announced "
        "in the game.\n"
        "5. Progress lost through the device, a deleted data folder or a platform service cannot "
        "be restored by us.\n"
        "6. Ticking the box accepts these terms. You can stop at any time by deleting the game.",
    ],
    "KOR": [
        "1. 엠버헌트는 개인적인 플레이를 위해 제공됩니다.\n"
        "2. 아이템, 재화 등 게임 콘텐츠는 금전적 가치가 없으며 현금으로 교환할 수 없습니다.\n"
        "3. 게임 데이터를 변조하거나 치트, 자동화 도구, 게임의 오류를 이용해서는 안 되며, 변조된 "
        "저장 기록은 초기화될 수 있습니다.\n"
        "4. 업데이트로 게임과 규칙이 바뀌거나 이벤트가 끝날 수 있으며, 변경 사항은 게임 안에서 "
        "알립니다.\n"
        "5. 기기, 삭제된 데이터 폴더 또는 플랫폼 서비스로 인해 잃은 진행 상황은 복구해 드릴 수 "
        "없습니다.\n"
        "6. 상자에 체크하면 이 약관에 동의하게 됩니다. 게임을 삭제하여 언제든지 이용을 그만둘 수 "
        "있습니다.",
    ],
    "JAP": [
        "1. エンバーハントは個人で遊ぶために提供されます。\n"
        "2. アイテムや通貨などのゲーム内容に金銭的な価値はなく、現金と交換することはできません。\n"
        "3. ゲームのデータを改変したり、チート、自動化ツール、ゲームの不具合を利用したりしないで"
        "ください。改変されたセーブデータは初期化されることがあります。\n"
        "4. アップデートによりゲームとルールが変わったり、イベントが終わったりすることがあります。"
        "変更はゲーム内でお知らせします。\n"
        "5. 端末、削除されたデータフォルダー、プラットフォームのサービスが原因で失われた進行状況は"
        "復元できません。\n"
        "6. チェックを入れると、この規約に同意したことになります。ゲームを削除すれば、いつでも"
        "利用をやめられます。",
    ],
    "CHA": [
        "1. 余烬猎手供个人游玩。\n"
        "2. 物品、货币等游戏内容不具有金钱价值，不能兑换为现金。\n"
        "3. 请勿修改游戏数据，或使用作弊、自动化工具和游戏漏洞；被修改的存档可能会被重置。\n"
        "4. 更新可能改变游戏及其规则，活动也可能结束；变更会在游戏内公告。\n"
        "5. 因设备、被删除的数据文件夹或平台服务而丢失的进度无法由我们恢复。\n"
        "6. 勾选即表示接受本条款。你可以随时删除游戏以停止使用。",
    ],
    "CHA2": [
        "1. 餘燼獵手供個人遊玩。\n"
        "2. 物品、貨幣等遊戲內容不具金錢價值，不能兌換為現金。\n"
        "3. 請勿修改遊戲資料，或使用作弊、自動化工具與遊戲漏洞；被修改的存檔可能會被重設。\n"
        "4. 更新可能改變遊戲及其規則，活動也可能結束；變更會在遊戲內公告。\n"
        "5. 因裝置、被刪除的資料夾或平台服務而遺失的進度無法由我們復原。\n"
        "6. 勾選即表示接受本條款。你可以隨時刪除遊戲以停止使用。",
    ],
    "FRANCE": [
        "1. Emberhunt est proposé pour un usage personnel.\n"
        "2. Les objets, monnaies et autres contenus du jeu n'ont aucune valeur monétaire et ne "
        "peuvent pas être échangés contre de l'argent.\n"
        "3. Ne modifiez pas les données du jeu et n'utilisez ni triche, ni outils automatiques, ni "
        "défauts du jeu ; une sauvegarde modifiée peut être réinitialisée.\n"
        "4. Les mises à jour peuvent changer le jeu et ses règles, et les événements peuvent "
        "prendre fin ; les changements sont annoncés dans le jeu.\n"
        "5. Une progression perdue à cause de l'appareil, d'un dossier de données supprimé ou d'un "
        "service de la plateforme ne peut pas être restaurée par nos soins.\n"
        "6. Cocher la case vaut acceptation de ces conditions. Vous pouvez arrêter à tout moment "
        "en supprimant le jeu.",
    ],
    "SPAIN": [
        "1. Emberhunt se ofrece para uso personal.\n"
        "2. Los objetos, las monedas y demás contenido del juego no tienen valor económico y no "
        "pueden canjearse por dinero.\n"
        "3. No alteres los datos del juego ni uses trampas, herramientas automáticas o fallos del "
        "juego; una partida alterada puede reiniciarse.\n"
        "4. Las actualizaciones pueden cambiar el juego y sus reglas, y los eventos pueden "
        "terminar; los cambios se anuncian en el juego.\n"
        "5. No podemos recuperar el progreso perdido por el dispositivo, por una carpeta de datos "
        "borrada o por un servicio de la plataforma.\n"
        "6. Marcar la casilla supone aceptar estas condiciones. Puedes dejarlo cuando quieras "
        "borrando el juego.",
    ],
    "GER": [
        "1. Emberhunt wird zum persönlichen Spielen angeboten.\n"
        "2. Gegenstände, Währungen und andere Spielinhalte haben keinen Geldwert und können nicht "
        "gegen Geld getauscht werden.\n"
        "3. Verändere die Spieldaten nicht und nutze keine Cheats, automatischen Werkzeuge oder "
        "Fehler des Spiels; ein veränderter Spielstand kann zurückgesetzt werden.\n"
        "4. Updates können das Spiel und seine Regeln ändern, und Ereignisse können enden; "
        "Änderungen werden im Spiel angekündigt.\n"
        "5. Fortschritt, der durch das Gerät, einen gelöschten Datenordner oder einen Dienst der "
        "Plattform verloren geht, können wir nicht wiederherstellen.\n"
        "6. Mit dem Haken stimmst du diesen Bedingungen zu. Du kannst jederzeit aufhören, indem "
        "du das Spiel löschst.",
    ],
    "POR": [
        "1. Emberhunt é oferecido para uso pessoal.\n"
        "2. Itens, moedas e outros conteúdos do jogo não têm valor monetário e não podem ser "
        "trocados por dinheiro.\n"
        "3. Não altere os dados do jogo nem use trapaças, ferramentas automáticas ou falhas do "
        "jogo; um registro alterado pode ser reiniciado.\n"
        "4. Atualizações podem mudar o jogo e suas regras, e eventos podem terminar; as mudanças "
        "são anunciadas no jogo.\n"
        "5. Não podemos recuperar o progresso perdido por causa do aparelho, de uma pasta de dados "
        "apagada ou de um serviço da plataforma.\n"
        "6. Marcar a caixa significa aceitar estes termos. Você pode parar a qualquer momento "
        "apagando o jogo.",
    ],
    "RUA": [
        "1. Emberhunt предназначена для личной игры.\n"
        "2. Предметы, валюты и другое игровое содержимое не имеют денежной ценности и не "
        "обмениваются на деньги.\n"
        "3. Не изменяйте данные игры и не используйте читы, программы-автоматы и ошибки игры; "
        "изменённое сохранение может быть сброшено.\n"
        "4. Обновления могут менять игру и её правила, а события — заканчиваться; об изменениях "
        "сообщается в игре.\n"
        "5. Прогресс, потерянный из-за устройства, удалённой папки данных или службы платформы, "
        "мы восстановить не можем.\n"
        "6. Отметка означает согласие с этими условиями. Прекратить пользование можно в любой "
        "момент, удалив игру.",
    ],
}

PERSONAL_INFORMATION = {
    "ENG": [
        "Collected: an identifier of this installation, the device model and operating system, "
        "the language and network country, and your save record.\n"
        "Purpose: keeping your progress, choosing the language and these consent screens, cloud "
        "save and leaderboards once you sign in, and fixing faults.\n"
        "Kept: on this device until you delete the game or its data; copies in your platform's "
        "game services until you delete them there.\n"
        "You may refuse, but the game cannot be played without it: it needs the save record to run.",
    ],
    "KOR": [
        "수집 항목: 설치본 식별자, 기기 모델과 운영체제, 언어와 네트워크 국가, 저장 기록.\n"
        "이용 목적: 진행 상황 보관, 언어와 동의 화면 선택, 로그인 시 클라우드 저장과 순위표, "
        "오류 수정.\n"
        "보관 기간: 이 기기에서는 게임이나 데이터를 삭제할 때까지, 플랫폼 게임 서비스의 사본은 "
        "그곳에서 삭제할 때까지.\n"
        "동의를 거부할 수 있으나, 게임은 저장 기록 없이 실행되지 않으므로 동의하지 않으면 "
        "플레이할 수 없습니다.",
    ],
    "JAP": [
        "収集する項目：インストールの識別子、端末の機種とOS、言語とネットワークの国、セーブデータ。\n"
        "利用目的：進行状況の保存、言語と同意画面の選択、サインイン時のクラウドセーブとランキング、"
        "不具合の修正。\n"
        "保存期間：この端末ではゲームかデータを削除するまで。プラットフォームのゲームサービスにある"
        "写しは、そこで削除するまで。\n"
        "同意しないこともできますが、ゲームはセーブデータなしでは動かないため、プレイできません。",
    ],
    "CHA": [
        "收集项目：安装标识符、设备型号与操作系统、语言与网络所在国家，以及你的存档。\n"
        "使用目的：保存进度，选择语言和同意页面，登录后的云存档与排行榜，以及修复错误。\n"
        "保存期限：在本设备上直到你删除游戏或其数据；平台游戏服务中的副本直到你在那里删除。\n"
        "你可以拒绝，但游戏需要存档才能运行，因此不同意就无法游玩。",
    ],
    "CHA2": [
        "蒐集項目：安裝識別碼、裝置型號與作業系統、語言與網路所在國家，以及你的存檔。\n"
        "使用目的：保存進度，選擇語言與同意畫面，登入後的雲端存檔與排行榜，以及修正錯誤。\n"
        "保存期限：在本裝置上直到你刪除遊戲或其資料；平台遊戲服務中的副本直到你在該處刪除。\n"
        "你可以拒絕，但遊戲需要存檔才能執行，因此不同意就無法遊玩。",
    ],
    "FRANCE": [
        "Données collectées : un identifiant d'installation, le modèle et le système de "
        "l'appareil, la langue et le pays du réseau, et votre sauvegarde.\n"
        "Finalité : garder votre progression, choisir la langue et ces écrans de consentement, "
        "la sauvegarde en ligne et les classements une fois connecté, et corriger les défauts.\n"
        "Durée : sur cet appareil jusqu'à la suppression du jeu ou de ses données ; les copies "
        "dans les services de jeu de la plateforme jusqu'à leur suppression là-bas.\n"
        "Vous pouvez refuser, mais le jeu ne peut pas fonctionner sans sauvegarde.",
    ],
    "SPAIN": [
        "Datos recogidos: un identificador de la instalación, el modelo y el sistema del "
        "dispositivo, el idioma y el país de la red, y tu partida guardada.\n"
        "Finalidad: guardar tu progreso, elegir el idioma y estas pantallas de consentimiento, "
        "el guardado en la nube y las clasificaciones al iniciar sesión, y corregir fallos.\n"
        "Plazo: en este dispositivo hasta que borres el juego o sus datos; las copias en los "
        "servicios de juego de la plataforma hasta que las borres allí.\n"
        "Puedes negarte, pero el juego no funciona sin la partida guardada.",
    ],
    "GER": [
        "Erhoben: eine Kennung der Installation, Gerätemodell und Betriebssystem, Sprache und "
        "Netzland sowie dein Spielstand.\n"
        "Zweck: deinen Fortschritt bewahren, Sprache und diese Zustimmungsseiten wählen, "
        "Cloud-Speicher und Bestenlisten nach der Anmeldung, Fehler beheben.\n"
        "Dauer: auf diesem Gerät, bis du das Spiel oder seine Daten löschst; Kopien in den "
        "Spieldiensten der Plattform, bis du sie dort löschst.\n"
        "Du kannst ablehnen, aber ohne Spielstand läuft das Spiel nicht.",
    ],
    "POR": [
        "Dados coletados: um identificador da instalação, o modelo e o sistema do aparelho, o "
        "idioma e o país da rede, e seu registro salvo.\n"
        "Finalidade: guardar seu progresso, escolher o idioma e estas telas de consentimento, o "
        "salvamento na nuvem e os placares após entrar, e corrigir falhas.\n"
        "Prazo: neste dispositivo até você apagar o jogo ou seus dados; as cópias nos serviços de "
        "jogos da plataforma até você apagá-las lá.\n"
        "Você pode recusar, mas o jogo não funciona sem o registro salvo.",
    ],
    "RUA": [
        "Собираются: идентификатор установки, модель и система устройства, язык и страна сети, "
        "ваше сохранение.\n"
        "Цель: хранить ваш прогресс, выбирать язык и эти экраны согласия, облачное сохранение и "
        "рейтинги после входа, исправлять ошибки.\n"
        "Срок: на этом устройстве — пока вы не удалите игру или её данные; копии в игровых "
        "службах платформы — пока вы не удалите их там.\n"
        "Вы можете отказаться, но без сохранения игра не работает.",
    ],
}

# The file's sections, as the consent scene names them.
TEXTS = {
    "privacy_notice": PRIVACY_NOTICE,
    "terms_of_service": TERMS_OF_SERVICE,
    "personal_information": PERSONAL_INFORMATION,
}


def consent_document():
    """The contents of assets/texts/consent.json: each section's ten texts."""
    doc = {}
    for section, by_language in TEXTS.items():
        assert list(by_language) == LANGUAGE_KEYS, section
        doc[section] = {}
        for key in LANGUAGE_KEYS:
            paragraphs = by_language[key]
            assert paragraphs and all(p.strip() for p in paragraphs), (section, key)
            doc[section][key] = "\n\n".join(paragraphs)
    return doc
