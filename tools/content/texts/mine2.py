"""Interface texts of the gem mine (ids 3550-3599)."""

TEXTS = {
    # After the seconds a gem takes: "58 s per gem".
    3550: (" s per gem", "초마다 1개", "秒ごとに1個", "秒/颗", "秒/顆", " s par gemme", " s por gema", " s pro Edelstein", " s por gema", " с на самоцвет"),
}
