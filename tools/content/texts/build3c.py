"""The skin craft's result screen."""

TEXTS = {
    3500: ("Skin Crafted", "스킨 제작 완료", "スキン製作完了", "皮肤制作完成", "造型製作完成", "Apparence créée", "Aspecto creado", "Aussehen gefertigt", "Visual criado", "Облик создан"),
    3501: ("Tap to reveal", "터치하여 공개", "タップで公開", "点击揭晓", "點擊揭曉", "Touchez pour révéler", "Toca para revelar", "Tippen zum Aufdecken", "Toque para revelar", "Нажмите для показа"),
}
