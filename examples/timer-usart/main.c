//包含所需头文件
#include <avr/io.h>
#include <avr/interrupt.h>




//megainit-user-begin includes
// Every 8 Timer0 overflows (8 x 32 ms) the main loop starts a line; the USART's
// transmit-complete interrupt sends the rest of it, byte by byte.
#define TICKS_PER_LINE 8
static volatile uint8_t ticks;
static const char line[] = "megainit example: tick\r\n";
static const char *volatile sending;  // the next byte to send; 0 when idle
//megainit-user-end includes

/*------宏定义------*/
#define uchar	unsigned char
#define uint	unsigned int
#define BIT(x)	(1<<(x))
#define NOP()	__asm__ __volatile__("nop")
#define WDR()	__asm__ __volatile__("wdr")



//端口初始化
void port_init(void)
{
	PORTA = 0x00;
	DDRA  = 0x00;
	PORTB = 0x00;
	DDRB  = 0x00;
	PORTC = 0x00;
	DDRC  = 0x00;
	PORTD = 0x00;
	DDRD  = 0x00;
}


//定时器T0初始化
void timer0_init(void)
{
	TCCR0  = 0x00;//停止定时器
	TCNT0  = 0x06;//初始值
	OCR0   = 0x05;//匹配值
	TIMSK |= 0x01;//中断允许
	TCCR0  = 0x05;//启动定时器
}


//T0溢出中断服务程序
ISR(TIMER0_OVF_vect) //timer0_ovf_isr
{
	TCNT0 = 0x06;
//megainit-user-begin timer0_ovf_isr
	if (ticks < TICKS_PER_LINE)
		ticks++;
//megainit-user-end timer0_ovf_isr
}


//串口通信初始化
void usart_init(void)
{
	UCSRB = 0x00;//禁止中断
	UCSRA = 0x00;
	UCSRC = BIT(URSEL) | 0x06;
	UBRRL = 0x33;
	UBRRH = 0x00;
	UCSRB = 0x48;
}


//串行发送结束中断服务程序
ISR(USART_TXC_vect) //usart_tx_isr
{
//megainit-user-begin usart_tx_isr
	if (sending && *++sending)
		UDR = *sending;
	else
		sending = 0;
//megainit-user-end usart_tx_isr
}


void init_devices(void)
{
	cli(); //禁止所有中断
	MCUCR  = 0x00;
	MCUCSR = 0x80;//禁止JTAG
	MCUCSR = 0x80;//JTD须在4个周期内连写两次才生效
	GICR   = 0x00;
	port_init();
	timer0_init();
	usart_init();
//megainit-user-begin init_devices
	ticks = 0;
	sending = 0;
	// simavr takes the baud rate when UBRRL is written, with what UBRRH holds then, and
	// keeps UCSRC in UBRRH: written again, UBRRL gives it the chip's 9600 baud.
	UBRRL = UBRRL;
//megainit-user-end init_devices
	sei();//开全局中断
}
//主函数
int main(void)
{
	init_devices();
	//在这继续添加你的代码
	while(1)
	{
	 NOP();
//megainit-user-begin main_loop
	if (ticks >= TICKS_PER_LINE && !sending) {
		ticks = 0;
		sending = line;
		UDR = line[0];
	}
//megainit-user-end main_loop
	}
	return 0;
}


//megainit-generated 57f41ea459ae5b70 8jWuvplMlMlMlMi3SIlMkGS-kedzzyH7lMlMlMjZYc6iI6lCRc6lemHZXJUZI6lMlMllYJ6idXbTXl-ZCpI6lMlMANqT6ituH23II6lMlMrmQP6i-1y4pqhLnaLFI6lMlM1Xx66iQKAMI6lMlMyT6ir_EJWYptfcafKIkON794gsI6qKux6iGLijtxN2nDpT5QbNTNI6lMlM
