import re
ox, oy = 131.5, 28.5 + 22
def texts():
    return [name for role, name in ax_names() if role == "StaticText"]
def fields():
    nodes = call("Accessibility.getFullAXTree")["nodes"]
    return [(n.get("role", {}).get("value"), n.get("name", {}).get("value"), n.get("value", {}).get("value")) for n in nodes if n.get("role", {}).get("value") in ("textbox", "TextField", "searchbox")]
click(ox + 240 + 56, oy + 112 + 20)
time.sleep(0.5)
print("after start AX texts:", texts())
print("fields:", fields())
example = [t for t in texts() if re.fullmatch(r"\d+\s*[-+·×:÷*]\s*\d+", t or "")]
print("example", example)
def solve(e):
    e = e.replace("·", "*").replace("×", "*").replace(":", "//").replace("÷", "//")
    return str(eval(e))
ans = solve(example[0]) if example else "1"
def type_text(t):
    for ch in t:
        if ch.isdigit():
            key(ch, "Digit" + ch, ord(ch), ch)
        else:
            call("Input.dispatchKeyEvent", type="keyDown", key=ch, text=ch)
            call("Input.dispatchKeyEvent", type="keyUp", key=ch)
click(ox + 256 + 40, oy + 48 + 16)
time.sleep(0.2)
print("fields after focusing:", fields())
type_text(ans)
time.sleep(0.2)
shot("drill-typed.png")
print("focus:", ev("""(() => { let a = document.activeElement; let path = a.tagName + '#' + a.id + '.' + a.className; while (a && a.shadowRoot && a.shadowRoot.activeElement) { a = a.shadowRoot.activeElement; path += ' > ' + a.tagName + '#' + a.id + '.' + a.className + ' parent=' + (a.parentElement && a.parentElement.className) + ' aria=' + a.getAttribute('aria-label') + ' value=' + a.value; } return path; })()"""))
print("inputs:", ev("""(() => { const r = document.querySelector('#qt-shadow-container').shadowRoot; return [...r.querySelectorAll('input,textarea')].map(e => e.tagName + '.' + e.className + ' type=' + e.type + ' aria=' + e.getAttribute('aria-label') + ' title=' + e.title + ' value=' + e.value + ' parent=' + e.parentElement.className).join(' | ') + ' || body inputs: ' + [...document.querySelectorAll('input,textarea')].map(e => e.outerHTML.slice(0,200)).join(' | '); })()"""))
click(ox + 368 + 60, oy + 48 + 20)
time.sleep(0.3)
type_text("999")
click(ox + 368 + 60, oy + 48 + 20)
time.sleep(0.3)
type_text("йцу")
time.sleep(0.2)
shot("drill.png")
print("after answers AX texts:", texts())
print("fields:", fields())
click(ox + 568 + 72, oy + 48 + 20)
time.sleep(0.3)
shot("finished.png")
print("after finish:", texts())
click(322 , 41)
time.sleep(0.5)
shot("credits.png")
print("credits:", [t for t in texts() if "Версия" in (t or "")])
