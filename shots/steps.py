def texts():
    return [name for role, name in ax_names() if role == "StaticText"]
for i in range(8):
    print(i, ev("navigator.serviceWorker.getRegistration().then(r => JSON.stringify([!!r.active, r.installing && r.installing.state, r.waiting && r.waiting.state])).then(s => caches.keys().then(k => s + ' ' + JSON.stringify(k)))"))
    time.sleep(0.5)
click(322, 41); time.sleep(0.5)
v = [t for t in texts() if "Версия" in (t or "")]
print("VERSION:", v[0][:13] if v else None)
