ev("navigator.serviceWorker.ready.then(() => true)")
print("controller:", ev("!!navigator.serviceWorker.controller"))
time.sleep(1)
os.kill(int(open("/tmp/web-http.pid").read()), 15)
time.sleep(0.5)
t1 = time.time()
call("Page.navigate", url=url)
for _ in range(300):
    try:
        if ev("document.getElementById('loading') && document.getElementById('loading').hidden"):
            break
    except Exception:
        pass
    time.sleep(0.1)
print("offline loaded after", round(time.time() - t1, 2), "s; message:", ev("document.getElementById('message').textContent"))
time.sleep(0.5)
exec(open(os.path.join(os.path.dirname(__file__), "steps-drill.py")).read())
